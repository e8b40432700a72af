/*
 * Checks the one-time move of settings and photos out of the old sandbox container. Each test
 * builds a Fixture with its own temporary home, puts files where the old container would have
 * them, runs the migration, then looks at the settings store, the folders on disk or the logged
 * lines. The fixture notes each key the store reports as changed, in order, so a test that sets a
 * value beforehand clears that list before migrating. A guard key marks the move as done, and it
 * is expected even when nothing could be carried over.
 */
#include "platform/platform_keys.h"
#include "progress/progress_keys.h"
#include "progress/migration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <plist/plist.h>

using namespace morrowick;

namespace {

const QString kBundle = QStringLiteral("app.example.Game");

QString key(const char *text) { return QString::fromUtf8(text); }

// Collects what the game logs while it lives.
class LogCapture {
public:
    // A message handler is a plain function pointer, so the lambda cannot capture this and writes
    // to a static list instead. The list is shared by all captures and is emptied here to drop
    // lines from an earlier test.
    LogCapture() {
        s_lines.clear();
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
            s_lines.append(message);
        });
    }
    // Puts the earlier handler back. Until then messages go to the list alone and are not passed
    // on.
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    [[nodiscard]] const QStringList &lines() const { return s_lines; }

private:
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// A home folder holding the old container, a support folder and a settings store.
class Fixture {
public:
    Fixture() : defaults(UserDefaults::inMemory()) {
        // The lambda holds this, so the fixture has to stay where it was built. The connection
        // ends when the store, which the fixture owns, is destroyed.
        QObject::connect(defaults.get(), &UserDefaults::changed, [this](const QString &k) { written.append(k); });
    }
    [[nodiscard]] QString container() const {
        return home.path() + QStringLiteral("/Library/Containers/") + kBundle + QStringLiteral("/Data");
    }
    [[nodiscard]] QString preferencesPath() const {
        return container() + QStringLiteral("/Library/Preferences/") + kBundle + QStringLiteral(".plist");
    }
    [[nodiscard]] QString oldPhotos() const {
        return container() + QStringLiteral("/Library/Application Support/Morrowick/Photos");
    }
    [[nodiscard]] QString support() const { return home.path() + QStringLiteral("/.local/share/Morrowick"); }
    [[nodiscard]] QString newPhotos() const { return support() + QStringLiteral("/Photos"); }

    // Writes the old preferences file from a dictionary the fixture takes over.
    void writePreferences(plist_t dict, bool binary = true) const {
        char *bytes = nullptr;
        uint32_t length = 0;
        if (binary)
            plist_to_bin(dict, &bytes, &length);
        else
            plist_to_xml(dict, &bytes, &length);
        // Frees the whole tree, children included, so the caller must not use the dictionary
        // afterwards. Its contents are already serialised into bytes.
        plist_free(dict);
        // QByteArray takes its own copy, so the buffer can be freed next. The length is passed
        // because a binary list may contain zero bytes.
        writeFile(preferencesPath(), QByteArray(bytes, qsizetype(length)));
        free(bytes); // NOLINT: allocated by libplist
    }
    void writeOldPhoto(const QString &name, const QByteArray &bytes) const {
        writeFile(oldPhotos() + u'/' + name, bytes);
    }
    // QVERIFY leaves the function it stands in with a plain return, so this helper has to return
    // void. The file closes on the way out, which writes its bytes before the test goes on.
    static void writeFile(const QString &path, const QByteArray &bytes) {
        QDir().mkpath(path.left(path.lastIndexOf(u'/')));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Passing nullopt stands for a program without a bundle identifier. The default matches the
    // container path built above.
    void migrate(std::optional<QString> bundle = kBundle) {
        migrateOutOfSandbox(*defaults, {home.path(), std::move(bundle), support()});
    }

    QTemporaryDir home;
    std::unique_ptr<UserDefaults> defaults;
    QStringList written;
};

// Builds five entries, two of them the game's own: look.table and progress.snapshots. The other
// three have names the migration must leave behind. The caller owns the result and normally hands
// it to writePreferences, which frees it.
plist_t mixedPreferences() {
    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "look.table", plist_new_string("walnut"));
    // The length counts the 11 characters without the closing zero byte and must change along with
    // the text.
    plist_dict_set_item(dict, "progress.snapshots", plist_new_data("{\"a|12\":{}}", 11));
    plist_dict_set_item(dict, "NSWindow Frame main", plist_new_string("0 0 980 760"));
    plist_t languages = plist_new_array();
    plist_array_append_item(languages, plist_new_string("fr"));
    plist_dict_set_item(dict, "AppleLanguages", languages);
    const QByteArray updateKey = PlatformKeys::updatePrefix.latin1() + QByteArray("EnableAutomaticChecks");
    plist_dict_set_item(dict, updateKey.constData(), plist_new_bool(1));
    return dict;
}

} // namespace

class TestMigration : public QObject {
    Q_OBJECT
private slots:
    void guardAlreadySetDoesNothing() {
        Fixture f;
        f.writePreferences(mixedPreferences());
        f.writeOldPhoto(QStringLiteral("a.jpg"), "jpeg");
        f.defaults->setBool(ProgressKeys::migrationGuard, true);
        // Setting the guard is itself reported as a change, so the list is cleared after it.
        f.written.clear();
        f.migrate();
        QVERIFY(f.written.isEmpty());
        QVERIFY(!QFileInfo::exists(f.newPhotos()));
    }

    void withoutBundleIdentifierOnlyTheGuard() {
        Fixture f;
        f.writePreferences(mixedPreferences());
        // The preferences file exists, but the container's path depends on the identifier, so
        // there is nowhere to look. The guard is still set, and a later start will not try again.
        f.migrate(std::nullopt);
        QCOMPARE(f.written, QStringList{ProgressKeys::migrationGuard});
        QCOMPARE(f.defaults->boolValue(ProgressKeys::migrationGuard), true);
    }

    void withoutContainerOnlyTheGuard() {
        Fixture f;
        const LogCapture log;
        f.migrate();
        QCOMPARE(f.written, QStringList{ProgressKeys::migrationGuard});
        QVERIFY(log.lines().isEmpty());
        // With nothing to copy, not even an empty support folder is left behind.
        QVERIFY(!QFileInfo::exists(f.support()));
        f.written.clear();
        f.migrate();
        QVERIFY(f.written.isEmpty());
    }

    void carriesOnlyTheGamesOwnNewKeys() {
        Fixture f;
        f.writePreferences(mixedPreferences());
        // A value already in the store wins over the old one: oak stays and walnut is dropped.
        f.defaults->setText(QStringLiteral("look.table"), QStringLiteral("oak"));
        f.written.clear();
        const LogCapture log;
        f.migrate();
        // The guard comes after the carried value. A run cut off between the two leaves it unset,
        // so the next start tries again.
        QCOMPARE(f.written, (QStringList{key("progress.snapshots"), ProgressKeys::migrationGuard}));
        QCOMPARE(f.defaults->data(QStringLiteral("progress.snapshots")), QByteArray("{\"a|12\":{}}"));
        QCOMPARE(f.defaults->text(QStringLiteral("look.table")), QStringLiteral("oak"));
        // Of the five entries three are ruled out by name and one is already set, which leaves 1.
        QCOMPARE(log.lines(), QStringList{key("[migration] carried 1 preference(s) out of the sandbox container")});
    }

    void keyBeginningsCompareExactly() {
        Fixture f;
        plist_t dict = plist_new_dict();
        // Differs from the excluded NS names only in letter case, and that is enough for it to be
        // carried.
        plist_dict_set_item(dict, "nsLowerCase", plist_new_bool(1));
        plist_dict_set_item(dict, "com.apple.something", plist_new_bool(1));
        plist_dict_set_item(dict, "apple.lower", plist_new_bool(0));
        f.writePreferences(dict);
        f.migrate();
        QCOMPARE(f.defaults->boolValue(QStringLiteral("nsLowerCase")), true);
        QCOMPARE(f.defaults->boolValue(QStringLiteral("apple.lower")), false);
        QVERIFY(!f.defaults->contains(QStringLiteral("com.apple.something")));
    }

    void valuesKeepTheirKind_data() {
        QTest::addColumn<bool>("binary");
        QTest::newRow("binary") << true;
        QTest::newRow("xml") << false;
    }
    // The same eight entries go through both file formats, and each is read back through the
    // getter for its own type.
    void valuesKeepTheirKind() {
        QFETCH(bool, binary);
        Fixture f;
        plist_t dict = plist_new_dict();
        plist_dict_set_item(dict, "help.seen", plist_new_bool(1));
        plist_dict_set_item(dict, "lastPieceCount", plist_new_uint(300));
        // The call takes an unsigned number, so -7 goes in as 18446744073709551609 and has to be
        // read back as signed.
        plist_dict_set_item(dict, "some.negative", plist_new_uint(static_cast<uint64_t>(-7)));
        plist_dict_set_item(dict, "some.real", plist_new_real(0.75));
        plist_dict_set_item(dict, "app.language", plist_new_string("zh-Hant"));
        plist_t list = plist_new_array();
        plist_array_append_item(list, plist_new_string("3"));
        plist_array_append_item(list, plist_new_string("4"));
        plist_dict_set_item(dict, "tray.tabs", list);
        plist_dict_set_item(dict, "some.date", plist_new_date(86400, 0));
        // A name past ASCII is kept in UTF-16 in a binary list.
        plist_dict_set_item(dict, "some.n\u00e4me", plist_new_string("\u00e9t\u00e9"));
        f.writePreferences(dict, binary);
        const LogCapture log;
        f.migrate();
        QCOMPARE(f.defaults->boolValue(QStringLiteral("help.seen")), true);
        QCOMPARE(f.defaults->integer(QStringLiteral("lastPieceCount")), 300);
        QCOMPARE(f.defaults->integer(QStringLiteral("some.negative")), -7);
        QCOMPARE(f.defaults->doubleValue(QStringLiteral("some.real")), 0.75);
        QCOMPARE(f.defaults->text(QStringLiteral("app.language")), QStringLiteral("zh-Hant"));
        QCOMPARE(f.defaults->texts(QStringLiteral("tray.tabs")), (QStringList{key("3"), key("4")}));
        QVERIFY(!f.defaults->contains(QStringLiteral("some.date"))); // the settings store has no dates
        QCOMPARE(f.defaults->text(QStringLiteral("some.n\u00e4me")), QStringLiteral("\u00e9t\u00e9"));
        // Eight entries less the date make 7.
        QCOMPARE(log.lines(), QStringList{key("[migration] carried 7 preference(s) out of the sandbox container")});
    }

    void textsWithANulAreSkipped_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("logged");
        // Binary lists whose UTF-16 texts hold a NUL: libplist aborts the process when asked for
        // such a text as a C string.
        QTest::newRow("a name") << QByteArray::fromHex("62706c6973743030d10102620061000009080b1000000000000001010000000000"
                                                       "00000300000000000000000000000000000011")
                                << key("[migration] skipped a preference whose name cannot be read");
        // A value that cannot be read is dropped without a log line; only an unreadable name is
        // reported.
        QTest::newRow("a text") << QByteArray::fromHex("62706c6973743030d1010251616200620000080b0d000000000000010100000000"
                                                       "0000000300000000000000000000000000000012")
                                << QString();
        // The value holding the bad text is dropped whole, and no emptied list is stored in its
        // place.
        QTest::newRow("a text in a list")
            << QByteArray::fromHex("62706c6973743030d101025161a1036200620000080b0d0f00000000000001010000000000000004000000"
                                   "00000000000000000000000014")
            << QString();
    }
    void textsWithANulAreSkipped() {
        QFETCH(QByteArray, list);
        QFETCH(QString, logged);
        Fixture f;
        Fixture::writeFile(f.preferencesPath(), list);
        f.writeOldPhoto(QStringLiteral("a.jpg"), "jpeg");
        const LogCapture log;
        f.migrate();
        // Only the guard is written; the rest of the migration goes on.
        QCOMPARE(f.written, QStringList{ProgressKeys::migrationGuard});
        QVERIFY(QFileInfo::exists(f.newPhotos() + QStringLiteral("/a.jpg")));
        // When nothing is carried there is no summary line either, so the log holds the skip
        // message or stays empty.
        QCOMPARE(log.lines(), logged.isEmpty() ? QStringList() : QStringList{logged});
    }

    void unreadablePreferencesStillMovePhotos() {
        Fixture f;
        // A file that cannot be parsed counts as having no preferences. It must not end the run
        // before the photos are copied.
        Fixture::writeFile(f.preferencesPath(), "not a property list");
        f.writeOldPhoto(QStringLiteral("a.jpg"), "jpeg");
        f.migrate();
        QCOMPARE(f.written, QStringList{ProgressKeys::migrationGuard});
        QVERIFY(QFileInfo::exists(f.newPhotos() + QStringLiteral("/a.jpg")));
    }

    void photosAreCopiedWhole() {
        Fixture f;
        f.writeOldPhoto(QStringLiteral("1F2E.jpg"), "first");
        f.writeOldPhoto(QStringLiteral("9A0B.png"), "second");
        // What a copy cut short at an earlier start left behind.
        Fixture::writeFile(f.support() + QStringLiteral("/Photos.migrating/1F2E.jpg"), "fir");
        // The leftover shares its name with a real photo, and QFile::copy does not overwrite.
        // Reusing the folder as found could therefore keep the 3 bytes of "fir" where the 5 of
        // "first" belong.
        f.migrate();
        QDir photos(f.newPhotos());
        // The listing is sorted by name, so the expected order does not depend on the file system.
        QCOMPARE(photos.entryList(QDir::Files), (QStringList{key("1F2E.jpg"), key("9A0B.png")}));
        QFile copied(photos.filePath(QStringLiteral("1F2E.jpg")));
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), QByteArray("first"));
        QVERIFY(!QFileInfo::exists(f.support() + QStringLiteral("/Photos.migrating")));
        QVERIFY(QFileInfo::exists(f.oldPhotos() + QStringLiteral("/1F2E.jpg"))); // the old container stays as it was
    }

    void existingPhotosFolderIsLeftAlone() {
        Fixture f;
        f.writeOldPhoto(QStringLiteral("a.jpg"), "jpeg");
        // The folder is empty, yet its existence alone stops the copy, so old photos are never
        // mixed into a folder the game already has.
        QVERIFY(QDir().mkpath(f.newPhotos()));
        f.migrate();
        QVERIFY(QDir(f.newPhotos()).isEmpty());
        // Leaving the photos out still counts as a finished migration.
        QCOMPARE(f.defaults->boolValue(ProgressKeys::migrationGuard), true);
    }
};

// Nothing here draws, so a core application is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestMigration)
#include "tst_migration.moc"
