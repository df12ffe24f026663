// Stored preferences kept in memory only: for unit tests, and the fallback when no preference file
// can be opened (nothing then outlives the run).
#pragma once

#include <functional>
#include <map>

#include "platform/storage/preference_store.h"

namespace platform {

class MemoryPreferenceStore final : public IPreferenceStore {
  public:
    std::optional<PreferenceValue> Get(std::string_view key) const override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;

  protected:
    bool Write(std::string_view key, const PreferenceValue& value) override;

  private:
    std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace platform
