// JSON saves: a model that keeps one whole record in the preference store as one JSON text under
// one key ("LevelPacks.Save"), written in the record's field order without whitespace.
//
// Made with its model: reads the stored text into `save` (members the text lacks keep their
// constructor values; unknown members are ignored), then asks for a write. Save() asks for a
// write one second of game time later, on the shared routine runner; requests made while a write
// waits add nothing, because the record is converted only when the second has passed. Pending
// writes are made at once when the application quits or loses focus (WriteAllPending) and when
// the model goes, so quitting never loses progress.
//
// A stored text that cannot be read is kept under the key with ".corrupt" appended, unless an
// earlier one is kept there already, with an error line naming the key and the fault; the record
// then starts from its constructor values.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/json_fields.h"
#include "core/json_text.h"
#include "framework/custom_pp.h"
#include "platform/time/routine.h"
#include "platform/time/routine_scheduler.h"

namespace VarnFramework::Storage {

class JSONSaveBase {
  public:
    JSONSaveBase(const JSONSaveBase&) = delete;
    JSONSaveBase& operator=(const JSONSaveBase&) = delete;

    // Writes every save that waits for its second, now.
    static void WriteAllPending();

    bool IsSaveScheduled() const { return isSaveScheduled; }
    const std::string& Key() const { return saveString.Key(); }

  protected:
    explicit JSONSaveBase(std::string key);
    ~JSONSaveBase();

    // Asks for the record to be written (see above).
    void Save();

    // The stored text, when there is one.
    std::string StoredText() const { return saveString.Value(); }
    void KeepUnreadable(const std::string& text, const std::string& fault) const;
    // Makes a waiting write now; called by the deriving save while its record still exists.
    void WritePending();

  private:
    virtual std::string SaveText() const = 0;
    platform::Routine WriteLater();
    void Write();

    StringPP saveString;
    bool isSaveScheduled = false;
    platform::RoutineHandle scheduledWrite;
};

template <class T>
class JSONSave : public JSONSaveBase {
  protected:
    explicit JSONSave(std::string key) : JSONSaveBase(std::move(key)) {
        Read();
        Save();
    }
    ~JSONSave() { WritePending(); }

    T save;

  private:
    void Read() {
        const std::string text = StoredText();
        if (text.empty())
            return;
        try {
            FromJson(ParseJsonText(text), save);
        } catch (const JsonTextError& error) {
            KeepUnreadable(text, error.what());
        } catch (const JsonFieldError& error) {
            KeepUnreadable(text, error.what());
        }
    }

    std::string SaveText() const override { return ToJson(save).dump(); }
};

}  // namespace VarnFramework::Storage
