#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "model/texts.h"

class QKeyEvent;

namespace tavora {

class Appearance;
class ImageView;
class SkinLabel;
class WindowPlace;

enum class MenuPage { Game = 1, Help = 2 };

// The entries that do something, numbered as the menu's actions.
enum class MenuEntry {
    NewPlayer = 1,
    Continue = 2,
    RandomBoard = 3,
    Statistics = 4,
    Settings = 5,
    Close = 6,
    Help = 7,
    HomePage = 8,
    About = 9,
    Polish = 10,
    English = 11,
};
inline constexpr int kMenuEntryCount = 11;

// The game menu: a borderless, always-on-top window that drops down under
// the main window's menu strip, showing one of two pages of text entries
// over skin pictures. An entry turns grey under the mouse; on the help page
// the entry of the language in use stays light grey. Choosing an entry
// closes the menu and reports it; a click on a page's background only
// closes it.
//
// Keys (handleKey): Up and Down move a dotted highlight between the entries
// of the page, cycling; Left and Right switch pages, highlighting the first
// entry; Enter or Space choose the highlighted entry; Escape closes the
// menu. To screen readers it is a popup menu of menu items.
class MenuWindow : public QWidget {
    Q_OBJECT
public:
    // languageCode is asked whenever the language entries are coloured.
    MenuWindow(const Appearance& appearance, std::function<QString()> languageCode,
               QWidget* parent = nullptr);
    ~MenuWindow() override;

    // Opens (or switches to) a page under the main window at `mainPlace`,
    // with the entries in their resting colours.
    void showMenu(MenuPage page, QPoint mainPlace);
    void hideMenu();
    // The page shown last.
    MenuPage page() const { return m_page; }

    void setCaptions(const Captions& captions);
    void setAccessibleNames(const AccessibleNames& names);

    // The menu's keys, whichever window has the keyboard; true when the key
    // was one of them.
    bool handleKey(const QKeyEvent* event);
    // Highlights the first entry of the page shown (the menu opened from the
    // keyboard).
    void highlightFirstEntry();
    // The entry highlighted, if any.
    std::optional<MenuEntry> highlightedEntry() const { return m_highlighted; }

    WindowPlace& place() { return *m_place; }
    // The controls by their roles, for tests.
    SkinLabel* entry(MenuEntry entry) const;
    SkinLabel* languageLabel() const { return m_languageLabel; }
    QWidget* pageWidget(MenuPage page) const;
    ImageView* pageBackground(MenuPage page) const;

signals:
    // An entry was clicked; the menu is already hidden.
    void entryChosen(MenuEntry entry);

private:
    SkinLabel* addEntry(QWidget* page, QRect geometry, MenuEntry entry);
    void addSeparator(QWidget* page, QRect geometry);
    void choose(MenuEntry entry);
    void onMove(MenuEntry over);
    void onGameBackgroundMove();
    void onHelpBackgroundMove();
    void hoverGameEntry(SkinLabel* over);
    void hoverHelpEntry(SkinLabel* over);
    // The language entries: the one in use light grey, the other grey when
    // the mouse is over it.
    void colourLanguageEntries(SkinLabel* over);
    void showPictures();
    // The entries of the page shown, top to bottom.
    std::vector<MenuEntry> pageEntries() const;
    void highlight(std::optional<MenuEntry> entry);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const Appearance& m_appearance;
    std::function<QString()> m_languageCode;
    WindowPlace* m_place;
    MenuPage m_page = MenuPage::Game;
    QWidget* m_gamePage;
    QWidget* m_helpPage;
    ImageView* m_gameBackground;
    ImageView* m_helpBackground;
    std::array<SkinLabel*, kMenuEntryCount> m_entries{};
    SkinLabel* m_languageLabel;
    QPoint m_mainPlace;
    std::optional<MenuEntry> m_highlighted;
};

}  // namespace tavora
