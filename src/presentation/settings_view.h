#pragma once

#include "presentation/wood_background.h"
#include "ui/animated_value.h"

#include <QList>
#include <QPointer>
#include <QSize>

class QGraphicsOpacityEffect;
class QPushButton;
class QScrollArea;
class QScrollBar;

namespace morrowick {

class AppLanguageStore;
class FeedStore;
class LanguagePicker;
class MusicRow;
class RefreshButton;
class SheetHost;
class SoundPlayer;
class Switch;
class SymbolButton;
class TableSwatch;
class UserDefaults;

// The stored relax-mode switch: no clock, stars or best times on any screen while it is on.

// Every setting that is not tied to one puzzle: language, table look, music, relax mode and a
// manual check of the picture feed. It stores nothing itself: each control writes straight into the
// setting or the shared object that owns it and follows it from there, so a sheet and the settings
// window show the same values at once. In a sheet it has a close button and "Done"; as the settings
// window's content it has neither, the window having its own close control.
class SettingsView : public WoodBackground {
    Q_OBJECT

public:
    // The objects the view works on; the game's are the shared ones.
    struct Services {
        UserDefaults &defaults;
        SoundPlayer &sound;
        FeedStore &feed;
        AppLanguageStore &language;
        FrameDriver *frames = nullptr; // drives the look's fade (the shared frame clock when none)
    };
    [[nodiscard]] static Services sharedServices();

    static constexpr QSize sheetSize{520, 640};
    static constexpr QSize windowSize{520, 600};
    static constexpr int maximumColumnWidth = 560; // the sections with their side padding

    explicit SettingsView(bool inSheet, QWidget *parent = nullptr);
    SettingsView(const Services &services, bool inSheet, QWidget *parent = nullptr);

    // Shows the view on the window's sheet host, with its texts and locale following the language.
    static SettingsView *presentInSheet(SheetHost &host, const Services &services = sharedServices());

    [[nodiscard]] bool inSheet() const { return m_inSheet; }
    // Closes the sheet or the window that shows the view.
    void dismiss();

    [[nodiscard]] SymbolButton *closeButton() const { return m_close; }
    [[nodiscard]] QPushButton *doneButton() const { return m_done; }
    [[nodiscard]] LanguagePicker *languagePicker() const { return m_languagePicker; }
    [[nodiscard]] const QList<TableSwatch *> &swatches() const { return m_swatches; }
    [[nodiscard]] const QList<MusicRow *> &musicRows() const { return m_musicRows; }
    [[nodiscard]] Switch *relaxSwitch() const { return m_relax; }
    [[nodiscard]] RefreshButton *refreshButton() const { return m_refresh; }
    [[nodiscard]] QScrollArea *scrollArea() const { return m_scroll; }
    // How far the sections fade out at an edge with more beyond it, in pixels.
    static constexpr double kEdgeFadeLength = 28;
    [[nodiscard]] QWidget *column() const { return m_column; }
    [[nodiscard]] QList<QWidget *> sections() const;
    // The thin bar over the side padding that shows where the page stands.
    [[nodiscard]] QScrollBar *scrollIndicator() const { return m_indicator; }

    // While the table changes, the look it changes from, fading out over the new one.
    [[nodiscard]] bool isFadingLook() const { return m_lookFade.isMoving(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    [[nodiscard]] QWidget *buildHeader();
    [[nodiscard]] QWidget *buildBody();
    void updateEdgeFade();
    [[nodiscard]] QWidget *section(const QString &symbol, const char *title, QWidget *content);
    [[nodiscard]] QWidget *languageContent();
    [[nodiscard]] QWidget *tableContent();
    [[nodiscard]] QWidget *musicContent();
    [[nodiscard]] QWidget *relaxContent();
    [[nodiscard]] QWidget *picturesContent();

    void showLook(bool animated);
    void showMusicChoice();
    void showRelax();
    void showFeedStatus();

    Services m_services;
    bool m_inSheet;
    SymbolButton *m_close = nullptr;
    QPushButton *m_done = nullptr;
    LanguagePicker *m_languagePicker = nullptr;
    QList<TableSwatch *> m_swatches;
    QList<MusicRow *> m_musicRows;
    Switch *m_relax = nullptr;
    RefreshButton *m_refresh = nullptr;
    QScrollArea *m_scroll = nullptr;
    QGraphicsOpacityEffect *m_edgeFade = nullptr; // the sections' fade at the scroll edges
    QScrollBar *m_indicator = nullptr;
    QWidget *m_column = nullptr;
    TableLook m_shownLook = TableLook::oak;
    TableLook m_fadingFrom = TableLook::oak;
    AnimatedValue m_lookFade; // 0 the old look ... 1 the new one
};

// The application's one settings window: made on first use, then shown and raised again each time.
// It keeps the view in a fixed 520 x 600 frame, its locale following the language. The window goes
// with its holder.
class SettingsWindow {
public:
    explicit SettingsWindow(const SettingsView::Services &services) : m_services(services) {}
    ~SettingsWindow();
    SettingsWindow(const SettingsWindow &) = delete;
    SettingsWindow &operator=(const SettingsWindow &) = delete;

    // Shows the window (making it the first time) and brings it to the front.
    QWidget *show();
    // The window when it has been made and is still there, else none.
    [[nodiscard]] QWidget *existing() const { return m_window.data(); }
    // Makes a window's content over the services.
    [[nodiscard]] static QWidget *make(const SettingsView::Services &services);

private:
    SettingsView::Services m_services;
    QPointer<QWidget> m_window;
};

} // namespace morrowick
