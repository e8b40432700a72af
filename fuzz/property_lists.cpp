// Any bytes as the earlier build's preferences file: carried without a crash or an abort, and only
// what the settings store can hold.

#include "fuzz_support.h"

#include "platform/user_defaults.h"
#include "progress/migration.h"

using namespace morrowick;
using namespace morrowick::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    ensureApplication();
    const auto defaults = UserDefaults::inMemory();
    const int carried = carryPreferences(*defaults, bytesOf(data, size));
    require(carried >= 0 && carried == defaults->allKeys().size(), "carried entries miscounted");
    for (const QString &key : defaults->allKeys()) {
        require(!key.contains(QChar(0)), "a key with a NUL carried");
        if (const auto text = defaults->text(key)) require(!text->contains(QChar(0)), "a text with a NUL carried");
    }
    // A second carry over the same store changes nothing: no existing key is overwritten.
    require(carryPreferences(*defaults, bytesOf(data, size)) == 0, "an existing key carried over");
    return 0;
}
