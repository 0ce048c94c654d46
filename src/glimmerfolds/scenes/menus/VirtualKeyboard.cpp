/*
 * Builds an on-screen keyboard out of cloned template widgets and feeds its clicks into a text
 * field. The constructor lays out four rows of character keys and two wide keys, each with a click
 * listener that calls back into this object. A character key's name is both its caption and what
 * it types, so switchCase() changes the input just by renaming keys. show() and hide() also move
 * the new-player window and the toggle buttons, working from stored rest heights.
 */
#include "glimmerfolds/scenes/menus/VirtualKeyboard.hpp"

#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVImageButton.hpp"
#include "KORVEL2/actors/widgets/QEVTextButton.hpp"
#include "KORVEL2/actors/widgets/QEVTextField.hpp"
#include "KORVEL2/actors/widgets/QEVWindow.hpp"
#include "gdx/core/JavaText.hpp"
#include "gdx/core/Utf8.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/scenes/scene2d/ui/Table.hpp"
#include "gdx/scenes/scene2d/ui/TextButton.hpp"
#include "gdx/scenes/scene2d/utils/ClickListener.hpp"
#include "glimmerfolds/scenes/extra/MessageBase.hpp"

namespace glimmerfolds::scenes::menus {

namespace {
// Where the block of key rows is centred inside the keyboard, and the two wide keys' places.
constexpr float ROWS_X = 972, ROWS_Y = 245;
constexpr float KEY_SPACE_LEFT = 15, ROW_SPACE_ABOVE = 8;
constexpr float DELETE_KEY_RIGHT_OF_BACKGROUND = 230, CASE_KEY_X = 460, WIDE_KEYS_Y = 35;

// A key: a copy of the template whose letter keeps its colour when the key is hovered or pressed
// (the key cap itself lights up).
std::shared_ptr<VirtualKeyboard::TextButton> copyOf(VirtualKeyboard::TextButton& model, gdx::Group& into) {
    auto key = std::dynamic_pointer_cast<VirtualKeyboard::TextButton>(model.cloneWidget(into));
    // The style is copied by value, changed, and set on the new key only.
    gdx::TextButton::TextButtonStyle style = key->getStyle();
    style.overFontColor = style.fontColor;
    style.downFontColor = style.fontColor;
    key->setStyle(style);
    return key;
}

// Adapts a plain callback to the click listener's signature, dropping the event and the
// coordinates.
std::shared_ptr<gdx::EventListener> onClick(std::function<void()> what) {
    return gdx::ClickListener::onClicked([what = std::move(what)](gdx::InputEvent&, float, float) { what(); });
}
}  // namespace

using gdx::Actions;

// The order in each of these lists is the order of the keys in their row.
const std::vector<char>& VirtualKeyboard::virtualKeys0() {
    static const std::vector<char> keys{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'};
    return keys;
}
const std::vector<char>& VirtualKeyboard::virtualKeys1() {
    static const std::vector<char> keys{'q', 'w', 'e', 'r', 't', 'y', 'u', 'i', 'o', 'p'};
    return keys;
}
const std::vector<char>& VirtualKeyboard::virtualKeys2() {
    static const std::vector<char> keys{'a', 's', 'd', 'f', 'g', 'h', 'j', 'k', 'l'};
    return keys;
}
const std::vector<char>& VirtualKeyboard::virtualKeys3() {
    static const std::vector<char> keys{'z', 'x', 'c', 'v', 'b', 'n', 'm'};
    return keys;
}

VirtualKeyboard::VirtualKeyboard(std::shared_ptr<Window> newPlayer, std::shared_ptr<TextField> field,
                                 std::shared_ptr<ImageButton> showToggle, std::shared_ptr<ImageButton> hideToggle,
                                 TextButton& baseKey, TextButton& baseKeyWide,
                                 KORVEL2::actors::widgets::QEVImage& keyboardBackground)
    : groupNewPlayer(std::move(newPlayer)),
      edtPlayerName(std::move(field)),
      keyButtonShowVKBD(std::move(showToggle)),
      keyButtonHideVKBD(std::move(hideToggle)) {
    setName("virtualKeyboard");
    // Later moves are reckoned from this height, so the window must stand at its rest place when
    // the keyboard is constructed.
    groupNewPlayerOriginalY = groupNewPlayer ? groupNewPlayer->getY() : 0;
    baseKey.setVisible(false);
    baseKeyWide.setVisible(false);
    keyboardBackground.setVisible(false);
    // Cloned before any key is added, so it is drawn beneath them: a group draws its children in
    // the order they were added. The copy is made visible explicitly because the template has just
    // been hidden.
    std::shared_ptr<gdx::Actor> background = keyboardBackground.cloneWidget(*this);
    background->setVisible(true);

    auto rows = std::make_shared<gdx::Table>();
    const std::vector<char>* keys[] = {&virtualKeys0(), &virtualKeys1(), &virtualKeys2(), &virtualKeys3()};
    for (std::size_t r = 0; r < 4; ++r) {
        auto row = std::make_shared<gdx::Table>();
        createButtonRow(*keys[r], keyButtons[r], baseKey, *row);
        gdx::Cell& cell = rows->add(row);
        // The gap goes above every row but the first. The block is 4 * 80 + 3 * 8 = 344 units
        // high, and its longest row takes 10 * (85 + 15) = 1000 units in width.
        if (r > 0) cell.padTop(ROW_SPACE_ABOVE);
        rows->row();
    }
    rows->setPosition(ROWS_X, ROWS_Y);
    addActor(rows);

    deleteKey = copyOf(baseKeyWide, *this);
    deleteKey->setName("Del");
    deleteKey->setText(extra::MessageBase::get(DELETE_TEXT));
    deleteKey->setPosition(keyboardBackground.getWidth() + DELETE_KEY_RIGHT_OF_BACKGROUND, WIDE_KEYS_Y);
    deleteKey->setVisible(true);
    deleteKey->addListener(onClick([this] { deleteInputKeyNewPlayer(); }));

    caseKey = copyOf(baseKeyWide, *this);
    caseKey->setName("Caps");
    caseKey->setText(extra::MessageBase::get(CAPITALS_TEXT));
    caseKey->setPosition(CASE_KEY_X, WIDE_KEYS_Y);
    caseKey->setVisible(true);
    caseKey->addListener(onClick([this] { switchCase(); }));

    setPosition(0, 40);
    setVisible(false);
}

void VirtualKeyboard::createButtonRow(const std::vector<char>& keys, std::vector<std::shared_ptr<TextButton>>& buttons,
                                      TextButton& baseKey, gdx::Table& table) {
    buttons.clear();
    for (char c : keys) {
        std::shared_ptr<TextButton> key = copyOf(baseKey, *this);
        // copyOf() cloned the key into the keyboard itself; it is taken out again because the
        // row's table becomes its parent.
        key->remove();
        const std::string name(1, c);
        key->setName(name);
        key->setText(name);
        key->setVisible(true);
        // A plain pointer, since a shared one held by the key's own listener would keep the key
        // alive for good. The name is read at the click, so after a case change the same listener
        // sends "Q" instead of "q".
        TextButton* self = key.get();
        key->addListener(onClick([this, self] { sendInputKeyNewPlayer(self->getName()); }));
        table.add(key).padLeft(KEY_SPACE_LEFT).size(regularKeyWidth, regularKeyHeight);
        buttons.push_back(key);
    }
}

// Names are compared exactly, in their present case: while capitals are on, "Q" is found and "q"
// is not. The case key is not searched; getCaseKey() returns it.
VirtualKeyboard::TextButton* VirtualKeyboard::findKey(const std::string& name) const {
    for (const auto& row : keyButtons)
        for (const auto& key : row)
            if (key->getName() == name) return key.get();
    if (deleteKey && deleteKey->getName() == name) return deleteKey.get();
    return nullptr;
}

void VirtualKeyboard::sendInputKeyNewPlayer(const std::string& text) {
    if (!edtPlayerName) return;
    // The field's own rules apply: its length limit, its filter and its font's characters.
    edtPlayerName->appendText(text);
    // The text is read back because the field may have refused the addition. The cursor counts
    // code points, not bytes: "é" is two bytes in UTF-8 but one position.
    edtPlayerName->setCursorPosition(static_cast<int>(gdx::utf8ToCodePoints(edtPlayerName->getText()).size()));
}

// Works on code points so that a multi-byte character goes as a whole: "Zoé" has 4 bytes and 3
// code points, and becomes "Zo" with the cursor at 2. An empty field keeps its text and gets the
// cursor at 0.
void VirtualKeyboard::deleteInputKeyNewPlayer() {
    if (!edtPlayerName) return;
    std::vector<char32_t> text = gdx::utf8ToCodePoints(edtPlayerName->getText());
    if (!text.empty()) {
        text.pop_back();
        std::string shorter;
        for (char32_t c : text) gdx::appendUtf8(shorter, c);
        edtPlayerName->setText(shorter);
    }
    edtPlayerName->setCursorPosition(static_cast<int>(text.size()));
}

void VirtualKeyboard::switchCase() {
    inCaps = !inCaps;
    // The caption names the case the next press brings, so it reads "abc" while capitals are on.
    if (caseKey) caseKey->setText(inCaps ? "abc" : extra::MessageBase::get(CAPITALS_TEXT));
    // The digits have no case; only the letter rows change.
    for (std::size_t r = 1; r < keyButtons.size(); ++r) {
        for (const auto& key : keyButtons[r]) {
            const std::string name = inCaps ? gdx::toUpperCase(key->getName()) : gdx::toLowerCase(key->getName());
            key->setName(name);
            key->setText(name);
        }
    }
}

// True when at least one of the two toggles exists and is visible.
bool VirtualKeyboard::activateVKBDButtonsAreVisible() const {
    return (keyButtonShowVKBD && keyButtonShowVKBD->isVisible()) || (keyButtonHideVKBD && keyButtonHideVKBD->isVisible());
}

void VirtualKeyboard::raiseActivateVKBDButtons(bool raise) {
    // The target is absolute, 270 + 200 = 470 with the default height, so raising twice does not
    // lift the toggles twice. The rest height is read on each call, so the scene may set it after
    // construction.
    const float y = activateVKBDButtonsOriginalY + (raise ? RAISE : 0);
    for (const auto& toggle : {keyButtonShowVKBD, keyButtonHideVKBD}) {
        if (!toggle) continue;
        toggle->clearActions();
        toggle->addAction(Actions::moveTo(toggle->getX(), y, MOVE_TIME));
    }
}

void VirtualKeyboard::show() {
    setVisible(true);
    // Only a window already on show is lifted. Clearing its actions could stop a fade halfway, so
    // its alpha is set back to 1.
    if (groupNewPlayer && groupNewPlayer->isVisible()) {
        groupNewPlayer->clearActions();
        groupNewPlayer->setVisible(true);
        groupNewPlayer->getColor().a = 1;
        groupNewPlayer->addAction(
            Actions::moveTo(groupNewPlayer->getX(), groupNewPlayerOriginalY + RAISE, MOVE_TIME));
    }
    if (activateVKBDButtonsAreVisible()) raiseActivateVKBDButtons(true);
}

void VirtualKeyboard::hide() {
    setVisible(false);
    // Unlike show(), this does not ask what is visible: a window or toggle hidden in the meantime
    // still returns to its rest height.
    if (groupNewPlayer) {
        groupNewPlayer->addAction(Actions::moveTo(groupNewPlayer->getX(), groupNewPlayerOriginalY, MOVE_TIME));
    }
    raiseActivateVKBDButtons(false);
}

}  // namespace glimmerfolds::scenes::menus
