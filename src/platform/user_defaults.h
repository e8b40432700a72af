#pragma once

#include "platform/setting.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace morrowick {

// Where UserDefaults keeps its values. The file backend is the game's; the memory one is for tests.
class DefaultsBackend {
public:
    virtual ~DefaultsBackend() = default;
    [[nodiscard]] virtual QVariant value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
    virtual void remove(const QString &key) = 0;
    [[nodiscard]] virtual QStringList keys() const = 0;
    // Starts putting the latest values on disk; a no-op in memory.
    virtual void flush() = 0;
    // Returns once every value written so far is on disk.
    virtual void sync() = 0;
    // Called on the writer's thread with the reason each time a write does not reach the disk.
    virtual void onWriteFailed(std::function<void(const QString &detail)> /*report*/) {}
};

// The one store of settings and records. Every value is typed; a value that is missing or was stored
// with another type reads as absent. Each write is followed by changed() and reaches the disk soon
// after, off the calling thread, writes coming together being taken as one (the latest wins); sync()
// waits for them, and closing the store does.
class UserDefaults : public QObject {
    Q_OBJECT
public:
    explicit UserDefaults(std::unique_ptr<DefaultsBackend> backend, QObject *parent = nullptr);
    ~UserDefaults() override;

    // A store kept in the JSON file at path. A file that cannot be read is copied aside (its name plus
    // ".damaged-<time>") before anything replaces it, and the store starts empty; so does a file of a
    // newer form (".newer-<time>"). Entries it cannot read are carried through writes as they stand,
    // and the file is copied to ".kept-<time>" as well. Temporary files of a write cut short go.
    [[nodiscard]] static std::unique_ptr<UserDefaults> openFile(const QString &path, QObject *parent = nullptr);
    [[nodiscard]] static std::unique_ptr<UserDefaults> inMemory(QObject *parent = nullptr);

    // The game's store, made on first use at settingsFilePath() unless a test installed its own.
    [[nodiscard]] static UserDefaults &shared();
    static void setShared(UserDefaults *defaults); // not owned; nullptr goes back to the file store
    [[nodiscard]] static QString settingsFilePath();

    [[nodiscard]] std::optional<bool> boolValue(const QString &key) const;
    [[nodiscard]] std::optional<qint64> integer(const QString &key) const;
    [[nodiscard]] std::optional<double> doubleValue(const QString &key) const;
    [[nodiscard]] std::optional<QString> text(const QString &key) const;
    [[nodiscard]] std::optional<QStringList> texts(const QString &key) const;
    [[nodiscard]] std::optional<QByteArray> data(const QString &key) const;

    void setBool(const QString &key, bool value);
    void setInteger(const QString &key, qint64 value);
    void setDouble(const QString &key, double value); // a non-finite value is not written
    void setText(const QString &key, const QString &value);
    void setTexts(const QString &key, const QStringList &value);
    void setData(const QString &key, const QByteArray &value);

    // A declared setting: its stored value, or its fallback while none is stored (or one of another
    // type is); set() writes it.
    [[nodiscard]] bool value(const BoolSetting &setting) const { return boolValue(setting.key).value_or(setting.fallback); }
    [[nodiscard]] QString value(const TextSetting &setting) const {
        return text(setting.key).value_or(QString(setting.fallback));
    }
    void set(const BoolSetting &setting, bool value) { setBool(setting.key, value); }
    void set(const TextSetting &setting, const QString &value) { setText(setting.key, value); }
    // Runs changed on context's thread each time the setting is written or removed, by anyone,
    // until context goes.
    template <typename T, typename Changed>
    QMetaObject::Connection follow(const Setting<T> &setting, const QObject *context, Changed changed) {
        return connect(this, &UserDefaults::changed, context, [key = setting.key, changed](const QString &written) {
            if (written == key) changed();
        });
    }

    [[nodiscard]] bool contains(const QString &key) const;
    // The value of key as the file holds it, tagged with its type (`{"text":"..."}`), whatever its
    // type; empty when there is none. For keeping aside a value of a type its reader did not expect.
    [[nodiscard]] QByteArray storedForm(const QString &key) const;
    void remove(const QString &key);
    [[nodiscard]] QStringList allKeys() const;

    // Returns once every write so far is on disk: when play pauses or ends, a window closes, the game
    // quits.
    void sync();

    // The path the file was copied to when this store was opened (damaged, newer or with entries
    // this version cannot read), or empty.
    [[nodiscard]] QString damagedCopyPath() const { return m_damagedCopy; }
    // What the file held when this store was opened: the store started empty when it was damaged or
    // of a newer form (the player's data is in damagedCopyPath()).
    enum class Opened { asItWas, damaged, newer };
    [[nodiscard]] Opened opened() const { return m_opened; }

    // Keys may hold any text; the backend sees them escaped so that '/' and '\' keep no meaning.
    [[nodiscard]] static QString escapeKey(const QString &key);
    [[nodiscard]] static QString unescapeKey(const QString &stored);

signals:
    void changed(const QString &key);
    // A write did not reach the disk (it is full, or the file cannot be written): the file stays as
    // it was and the values are kept in memory; the next write tries again. On the store's thread.
    void saveFailed(const QString &detail);

private:
    void write(const QString &key, const QVariant &value);
    [[nodiscard]] QVariant read(const QString &key) const;

    std::unique_ptr<DefaultsBackend> m_backend;
    QString m_damagedCopy;
    Opened m_opened = Opened::asItWas;
};

} // namespace morrowick
