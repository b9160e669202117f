/*
 * Builds a borderless, always-on-top popup with two pages of skinned text entries, a game page and
 * a help page, of which one shows at a time. Each entry label is stored in m_entries at its enum
 * value minus one, and its mouse moves and clicks are routed to onMove and choose; clicks on a
 * page background only hide the menu. Entry colours come from mouse hover, from the language in
 * use through the languageCode callback, and from a keyboard highlight kept in m_highlighted,
 * which handleKey moves through pageEntries and showMenu clears.
 */
#include "ui/menu_window.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

#include "look/appearance.h"
#include "platform/window_place.h"
#include "ui/window_layout.h"
#include "widgets/accessibility.h"
#include "widgets/image_view.h"
#include "widgets/skin_label.h"

namespace tavora {
namespace {

// Relies on the enum numbering: NewPlayer through Close (1 to 6) are the game page's entries, and
// everything after them sits on the help page.
bool isGameEntry(MenuEntry entry) {
    return static_cast<int>(entry) <= static_cast<int>(MenuEntry::Close);
}

bool isLanguageEntry(MenuEntry entry) {
    return entry == MenuEntry::Polish || entry == MenuEntry::English;
}

// Top-to-bottom order of each page; handleKey cycles through them in this order and the hover
// loops colour exactly these.
constexpr MenuEntry kGameEntries[] = {MenuEntry::NewPlayer,   MenuEntry::Continue,
                                      MenuEntry::RandomBoard, MenuEntry::Statistics,
                                      MenuEntry::Settings,    MenuEntry::Close};
constexpr MenuEntry kHelpEntries[] = {MenuEntry::Help, MenuEntry::HomePage, MenuEntry::About};
constexpr MenuEntry kLanguageEntries[] = {MenuEntry::Polish, MenuEntry::English};

}  // namespace

MenuWindow::MenuWindow(const Appearance& appearance, std::function<QString()> languageCode,
                       QWidget* parent)
    : QWidget(parent), m_appearance(appearance), m_languageCode(std::move(languageCode)) {
    setAccessibleRole(this, QAccessible::PopupMenu);
    setUpFramelessWindow(this, QStringLiteral("Tavora menu"), kGameMenuSize,
                         Qt::Tool | Qt::WindowStaysOnTopHint);
    setFont(captionFont());
    m_place = new WindowPlace(this);

    // Pages: the background first, then the separators, then the entries, so
    // that an entry a separator overlaps stays clickable all over. A
    // separator, like the language caption, is part of the background for
    // the mouse.
    auto makePage = [this](ImageView*& background) {
        auto* page = new QWidget(this);
        setAccessibleRole(page, QAccessible::Pane);
        page->setGeometry(QRect(QPoint(0, 0), kMenuPageSize));
        background = new ImageView(page, QRect(QPoint(0, 0), kMenuPageSize));
        background->setMouseTracking(true);
        connect(background, &ImageView::clicked, this, &MenuWindow::hideMenu);
        return page;
    };
    m_gamePage = makePage(m_gameBackground);
    // A mouse move over the bare background of a page clears its hover colours, the counterpart of
    // the entries' own moved signals.
    connect(m_gameBackground, &ImageView::moved, this, &MenuWindow::onGameBackgroundMove);
    m_helpPage = makePage(m_helpBackground);
    connect(m_helpBackground, &ImageView::moved, this, &MenuWindow::onHelpBackgroundMove);

    addSeparator(m_gamePage, kMenuSeparatorGame1);
    addSeparator(m_gamePage, kMenuSeparatorGame2);
    addEntry(m_gamePage, kMenuNewPlayer, MenuEntry::NewPlayer);
    addEntry(m_gamePage, kMenuContinue, MenuEntry::Continue);
    addEntry(m_gamePage, kMenuRandomBoard, MenuEntry::RandomBoard);
    addEntry(m_gamePage, kMenuStatistics, MenuEntry::Statistics);
    addEntry(m_gamePage, kMenuSettings, MenuEntry::Settings);
    addEntry(m_gamePage, kMenuClose, MenuEntry::Close);

    addSeparator(m_helpPage, kMenuSeparatorHelp1);
    addSeparator(m_helpPage, kMenuSeparatorHelp2);
    addEntry(m_helpPage, kMenuHelp, MenuEntry::Help);
    addEntry(m_helpPage, kMenuHomePage, MenuEntry::HomePage);
    addEntry(m_helpPage, kMenuAbout, MenuEntry::About);
    m_languageLabel = new SkinLabel(m_helpPage, kMenuLanguageLabel);
    // The caption lets mouse events through to the background beneath, so a move over it clears
    // hover just as the background does.
    m_languageLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The language entries keep fixed Latin-1 captions; setCaptions does not touch them, so they
    // read the same in either language.
    addEntry(m_helpPage, kMenuPolish, MenuEntry::Polish)
        ->setText(QString::fromLatin1(kPolishEntryCaption));
    addEntry(m_helpPage, kMenuEnglish, MenuEntry::English)
        ->setText(QString::fromLatin1(kEnglishEntryCaption));

    setCaptions(initialCaptions());
    m_helpPage->hide();
    showPictures();
    // Backgrounds are repainted whenever the skin changes; entry colours are constants and are not
    // affected.
    connect(&appearance, &Appearance::skinChanged, this, &MenuWindow::showPictures);
}

MenuWindow::~MenuWindow() = default;

SkinLabel* MenuWindow::addEntry(QWidget* page, QRect geometry, MenuEntry entry) {
    auto* label = new SkinLabel(page, geometry, true);
    setAccessibleRole(label, QAccessible::MenuItem);
    label->setTextColour(kMenuNormalColour);
    // The enum starts at 1, so entry N lands in slot N-1 of the 11-slot array; entry() uses the
    // same mapping.
    m_entries[static_cast<size_t>(entry) - 1] = label;
    // The lambdas capture the entry by value, so each label reports its own enum to onMove and
    // choose.
    connect(label, &SkinLabel::moved, this, [this, entry] { onMove(entry); });
    connect(label, &SkinLabel::clicked, this, [this, entry] { choose(entry); });
    return label;
}

void MenuWindow::addSeparator(QWidget* page, QRect geometry) {
    auto* separator = new SkinLabel(page, geometry);
    setAccessibleRole(separator, QAccessible::Separator);
    separator->setText(QString::fromLatin1(kMenuSeparatorCaption));
    separator->setAttribute(Qt::WA_TransparentForMouseEvents);
}

SkinLabel* MenuWindow::entry(MenuEntry entry) const {
    return m_entries[static_cast<size_t>(entry) - 1];
}

QWidget* MenuWindow::pageWidget(MenuPage page) const {
    return page == MenuPage::Game ? m_gamePage : m_helpPage;
}

ImageView* MenuWindow::pageBackground(MenuPage page) const {
    return page == MenuPage::Game ? m_gameBackground : m_helpBackground;
}

void MenuWindow::setCaptions(const Captions& captions) {
    entry(MenuEntry::NewPlayer)->setText(captions.newPlayer);
    entry(MenuEntry::Continue)->setText(captions.continuation);
    entry(MenuEntry::RandomBoard)->setText(captions.randomBoard);
    entry(MenuEntry::Statistics)->setText(captions.statistics);
    entry(MenuEntry::Settings)->setText(captions.settings);
    entry(MenuEntry::Close)->setText(captions.close);
    entry(MenuEntry::Help)->setText(captions.help);
    entry(MenuEntry::HomePage)->setText(captions.homePage);
    entry(MenuEntry::About)->setText(captions.about);
    m_languageLabel->setText(captions.languageLabel);
}

void MenuWindow::setAccessibleNames(const AccessibleNames& names) {
    setAccessibleName(names.menu);
    m_gamePage->setAccessibleName(names.gamePage);
    m_helpPage->setAccessibleName(names.helpPage);
    // The help entry is read without the blanks that push its key aside.
    entry(MenuEntry::Help)->setAccessibleName(entry(MenuEntry::Help)->text().simplified());
}

void MenuWindow::showMenu(MenuPage page, QPoint mainPlace) {
    m_page = page;
    m_mainPlace = mainPlace;
    // Clearing the highlight first means a page switch, from the mouse or from Left and Right,
    // never leaves a highlight on an entry of the hidden page.
    highlight(std::nullopt);
    if (page == MenuPage::Game) {
        m_place->moveTo(mainPlace + kGameMenuOffset);
        setFixedSize(kGameMenuSize);
        m_helpPage->hide();
        m_gamePage->show();
        hoverGameEntry(nullptr);
    } else {
        m_helpPage->move(0, m_helpPage->y());
        m_place->moveTo(mainPlace + kHelpMenuOffset);
        setFixedSize(kHelpMenuSize);
        m_helpPage->show();
        m_gamePage->hide();
        hoverHelpEntry(nullptr);
        // Only the help page has language entries, so only here is the current language
        // recoloured.
        colourLanguageEntries(nullptr);
    }
    show();
    raise();
}

void MenuWindow::hideMenu() {
    if (isVisible()) {
        hide();
    }
    // The highlight is dropped even when the menu was already hidden, so highlightedEntry reads
    // empty after any hide.
    highlight(std::nullopt);
}

std::vector<MenuEntry> MenuWindow::pageEntries() const {
    if (m_page == MenuPage::Game) {
        return {std::begin(kGameEntries), std::end(kGameEntries)};
    }
    // The help page lists Help, HomePage, About, then Polish and English: 5 entries, against 6 on
    // the game page.
    std::vector<MenuEntry> entries(std::begin(kHelpEntries), std::end(kHelpEntries));
    entries.insert(entries.end(), std::begin(kLanguageEntries), std::end(kLanguageEntries));
    return entries;
}

void MenuWindow::highlight(std::optional<MenuEntry> chosen) {
    // The previous label is un-highlighted first; an empty chosen just clears it.
    if (m_highlighted) {
        entry(*m_highlighted)->setHighlighted(false);
    }
    m_highlighted = chosen;
    if (m_highlighted) {
        SkinLabel* label = entry(*m_highlighted);
        label->setHighlighted(true);
        // Each new highlight raises an accessibility focus event on its label, so a screen reader
        // announces the entry reached by key.
        QAccessibleEvent focus(label, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void MenuWindow::highlightFirstEntry() {
    highlight(pageEntries().front());
}

bool MenuWindow::handleKey(const QKeyEvent* event) {
    // A key with any modifier other than the keypad flag is left alone, so Shift or Alt
    // combinations pass through; a hidden menu claims no key.
    if (!isVisible() || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    const std::vector<MenuEntry> entries = pageEntries();
    const auto count = static_cast<int>(entries.size());
    // at stays -1 when nothing on this page is highlighted.
    int at = -1;
    for (int i = 0; i < count; ++i) {
        if (m_highlighted == entries[static_cast<size_t>(i)]) {
            at = i;
        }
    }
    switch (event->key()) {
        case Qt::Key_Down:
            // With at -1, Down gives 0, the first entry; from the last entry it wraps: with 5
            // entries, at 4 gives (4+1)%5 = 0.
            highlight(entries[static_cast<size_t>((at + 1) % count)]);
            return true;
        case Qt::Key_Up:
            // With no highlight Up starts from the last entry; otherwise at+count-1 keeps the
            // remainder from going negative: at 0 of 6 gives 5.
            highlight(entries[static_cast<size_t>(at < 0 ? count - 1 : (at + count - 1) % count)]);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Two pages: either way leads to the other one.
            showMenu(m_page == MenuPage::Game ? MenuPage::Help : MenuPage::Game, m_mainPlace);
            highlightFirstEntry();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Enter or Space with nothing highlighted chooses nothing but is still reported as
            // handled.
            if (m_highlighted) {
                choose(*m_highlighted);
            }
            return true;
        case Qt::Key_Escape:
            hideMenu();
            return true;
        default:
            return false;
    }
}

void MenuWindow::keyPressEvent(QKeyEvent* event) {
    if (handleKey(event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MenuWindow::choose(MenuEntry entry) {
    // The menu hides before emitting, so a receiver that opens a dialog finds the menu already
    // gone and its highlight cleared.
    hideMenu();
    emit entryChosen(entry);
}

void MenuWindow::onMove(MenuEntry over) {
    SkinLabel* label = entry(over);
    // The entry's group decides what is recoloured: a game entry recolours only game entries; a
    // language entry clears help hover and colours the languages; any other help entry does the
    // reverse.
    if (isGameEntry(over)) {
        hoverGameEntry(label);
    } else if (isLanguageEntry(over)) {
        hoverHelpEntry(nullptr);
        colourLanguageEntries(label);
    } else {
        hoverHelpEntry(label);
        colourLanguageEntries(nullptr);
    }
}

void MenuWindow::onGameBackgroundMove() {
    hoverGameEntry(nullptr);
}

void MenuWindow::onHelpBackgroundMove() {
    hoverHelpEntry(nullptr);
    colourLanguageEntries(nullptr);
}

void MenuWindow::hoverGameEntry(SkinLabel* over) {
    for (const MenuEntry each : kGameEntries) {
        SkinLabel* label = entry(each);
        label->setTextColour(label == over ? kMenuHoverColour : kMenuNormalColour);
    }
}

void MenuWindow::hoverHelpEntry(SkinLabel* over) {
    for (const MenuEntry each : kHelpEntries) {
        SkinLabel* label = entry(each);
        label->setTextColour(label == over ? kMenuHoverColour : kMenuNormalColour);
    }
}

void MenuWindow::colourLanguageEntries(SkinLabel* over) {
    // The code is asked afresh on every call, so a language switch shows on the next mouse move or
    // showMenu.
    const bool polish = isPolish(m_languageCode ? m_languageCode() : QString());
    SkinLabel* current = entry(polish ? MenuEntry::Polish : MenuEntry::English);
    SkinLabel* other = entry(polish ? MenuEntry::English : MenuEntry::Polish);
    // The language in use keeps its colour even under the mouse; only the other one can take the
    // hover colour.
    current->setTextColour(kMenuCurrentLanguageColour);
    other->setTextColour(other == over ? kMenuHoverColour : kMenuNormalColour);
}

void MenuWindow::showPictures() {
    m_gameBackground->setPicture(m_appearance.skinPicture(SkinSlot::MenuGame));
    m_helpBackground->setPicture(m_appearance.skinPicture(SkinSlot::MenuHelp));
}

}  // namespace tavora
