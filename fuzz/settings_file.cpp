// Any bytes as the settings file: the store opens, every entry reads, and a write keeps every entry
// it did not touch, read the same after the file is opened again.

#include "fuzz_support.h"

#include "platform/user_defaults.h"

#include <QDir>
#include <QFile>
#include <QVariant>

#include <cmath>

using namespace morrowick;
using namespace morrowick::fuzz;

namespace {

// Everything a key reads as, in every kind the store has.
struct Reading {
    // An empty optional records that the key does not read as that kind. Absence is compared as
    // well, so an entry that gains or loses a reading counts as changed.
    std::optional<bool> boolean;
    std::optional<qint64> integer;
    std::optional<double> number;
    std::optional<QString> text;
    std::optional<QStringList> texts;
    std::optional<QByteArray> data;

    bool operator==(const Reading &other) const {
        // NaN is unequal to itself, so two NaN readings are matched by hand; otherwise an
        // untouched entry would seem changed. The first test settles presence, so the dereferences
        // run only when both sides hold a number.
        const bool sameNumber = number.has_value() == other.number.has_value() &&
                                (!number || *number == *other.number || (std::isnan(*number) && std::isnan(*other.number)));
        return boolean == other.boolean && integer == other.integer && sameNumber && text == other.text &&
               texts == other.texts && data == other.data;
    }
};

Reading read(const UserDefaults &defaults, const QString &key) {
    // The values fill the struct by position, so their order has to follow the order of its
    // fields.
    return {defaults.boolValue(key), defaults.integer(key), defaults.doubleValue(key),
            defaults.text(key),      defaults.texts(key),   defaults.data(key)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    ensureApplication();
    const QString folder = scratchFolder() + QStringLiteral("/settings");
    // Clears whatever an earlier input's run left in the folder, so the store starts from this
    // input's file alone.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/settings.json");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) broken("cannot write the scratch file");
        file.write(bytesOf(data, size));
    }

    QMap<QString, Reading> before;
    const QString touched = QStringLiteral("fuzz.touched");
    {
        const auto defaults = UserDefaults::openFile(path);
        for (const QString &key : defaults->allKeys()) {
            require(defaults->contains(key), "a listed key is not contained");
            // The input may already hold this key. It is about to be overwritten, so it is left
            // out of the entries that must stay the same.
            if (key != touched) before.insert(key, read(*defaults, key));
        }
        defaults->setInteger(touched, 7);
        // Has to come before the file is opened again below, so that the second store finds the
        // new value there.
        defaults->sync();
    }
    const auto reopened = UserDefaults::openFile(path);
    require(reopened->integer(touched) == 7, "a written value did not read back");
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        require(read(*reopened, it.key()) == it.value(), "an untouched entry changed on a write");
    return 0;
}
