/*
 * Delays and merges the writes of a stored record. The flag, the routine handle and the waiting
 * list describe the same pending write: WriteLater sets the flag and joins the list, and Write
 * clears all three, whether it is reached from the timer, from WritePending or for want of a
 * runner.
 */
#include "framework/json_save.h"

#include <algorithm>
#include <vector>

#include "core/log.h"
#include "framework/routine_runner.h"

namespace VarnFramework::Storage {

namespace {

std::vector<JSONSaveBase*>& Waiting() {
    static std::vector<JSONSaveBase*> saves;
    return saves;
}

}  // namespace

JSONSaveBase::JSONSaveBase(std::string key) : saveString(std::move(key), "") {}

JSONSaveBase::~JSONSaveBase() {
    // Otherwise WriteAllPending could reach a destroyed save.
    std::erase(Waiting(), this);
}

void JSONSaveBase::WriteAllPending() {
    // Works on a copy because Write erases its save from the list during the loop.
    for (JSONSaveBase* save : std::vector(Waiting()))
        save->WritePending();
}

void JSONSaveBase::Save() {
    if (isSaveScheduled)
        return;
    scheduledWrite = RoutineRunner::StartRoutine(WriteLater());
    if (!scheduledWrite) {
        // No runner (the application is quitting): nothing may wait, so write now.
        Write();
    }
}

platform::Routine JSONSaveBase::WriteLater() {
    isSaveScheduled = true;
    Waiting().push_back(this);
    co_await platform::WaitSeconds(1);
    Write();
}

void JSONSaveBase::WritePending() {
    if (!isSaveScheduled)
        return;
    // Without the stop, the routine would wake later and write a second time, perhaps through a
    // destroyed save.
    RoutineRunner::StopRoutine(scheduledWrite);
    Write();
}

void JSONSaveBase::Write() {
    saveString.SetValue(SaveText());
    isSaveScheduled = false;
    scheduledWrite = {};
    std::erase(Waiting(), this);
}

void JSONSaveBase::KeepUnreadable(const std::string& text, const std::string& fault) const {
    const std::string keptKey = Key() + ".corrupt";
    if (Preferences().Has(keptKey)) {
        LogError("[Save] Stored " + Key() + " cannot be read (" + fault +
                 "); an earlier unreadable " + "text is kept under " + keptKey +
                 ", so this one is not kept. Starting from defaults.");
        return;
    }
    // The copy has to be made during the read, because the Save that follows in the constructor
    // leads to a write over the original text.
    Preferences().SetString(keptKey, text);
    LogError("[Save] Stored " + Key() + " cannot be read (" + fault + "); it is kept under " +
             keptKey + ". Starting from defaults.");
}

}  // namespace VarnFramework::Storage
