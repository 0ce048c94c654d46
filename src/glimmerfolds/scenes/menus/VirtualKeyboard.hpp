#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "KORVEL2/actors/widgets/QEVGroup.hpp"

namespace gdx {
class Table;
}
namespace KORVEL2::actors::widgets {
class QEVImage;
class QEVImageButton;
class QEVTextButton;
class QEVTextField;
class QEVWindow;
}  // namespace KORVEL2::actors::widgets

namespace glimmerfolds::scenes::menus {

// The on-screen keyboard of the players scene: the digits and the three letter rows as copies of
// a key template, a Delete key and a case key, on a copy of the keyboard background. A key appends
// its name to the name field (which keeps its length limit and filter); Delete removes the last
// character; the case key switches the letters between small and capital. Showing it lifts the
// new-player window and the keyboard toggles by 200 units; hiding it lowers them again.
class VirtualKeyboard : public KORVEL2::actors::widgets::QEVGroup {
public:
    static constexpr float regularKeyWidth = 85;
    static constexpr float regularKeyHeight = 80;
    static constexpr float RAISE = 200;
    static constexpr float MOVE_TIME = 0.3f;
    static constexpr int CAPITALS_TEXT = 700;  // "ABC"
    static constexpr int DELETE_TEXT = 701;    // "DEL"

    using Window = KORVEL2::actors::widgets::QEVWindow;
    using TextField = KORVEL2::actors::widgets::QEVTextField;
    using ImageButton = KORVEL2::actors::widgets::QEVImageButton;
    using TextButton = KORVEL2::actors::widgets::QEVTextButton;

    // The templates are hidden; the keys and the background are copies of them.
    VirtualKeyboard(std::shared_ptr<Window> groupNewPlayer, std::shared_ptr<TextField> edtPlayerName,
                    std::shared_ptr<ImageButton> keyButtonShowVKBD, std::shared_ptr<ImageButton> keyButtonHideVKBD,
                    TextButton& baseKey, TextButton& baseKeyWide, KORVEL2::actors::widgets::QEVImage& keyboardBackground);

    void show();
    void hide();

    // The toggles' rest height (the scene sets it).
    float activateVKBDButtonsOriginalY = 270;

    bool isInCaps() const { return inCaps; }
    // The key of that name ("q", "Q", "7", "Del"), or nullptr.
    TextButton* findKey(const std::string& name) const;
    TextButton* getCaseKey() const { return caseKey.get(); }
    float getGroupNewPlayerOriginalY() const { return groupNewPlayerOriginalY; }

    static const std::vector<char>& virtualKeys0();
    static const std::vector<char>& virtualKeys1();
    static const std::vector<char>& virtualKeys2();
    static const std::vector<char>& virtualKeys3();

private:
    void createButtonRow(const std::vector<char>& keys, std::vector<std::shared_ptr<TextButton>>& buttons,
                         TextButton& baseKey, gdx::Table& table);
    void sendInputKeyNewPlayer(const std::string& text);
    void deleteInputKeyNewPlayer();
    void switchCase();
    void raiseActivateVKBDButtons(bool raise);
    bool activateVKBDButtonsAreVisible() const;

    std::array<std::vector<std::shared_ptr<TextButton>>, 4> keyButtons;
    std::shared_ptr<TextButton> deleteKey;
    std::shared_ptr<TextButton> caseKey;
    std::shared_ptr<Window> groupNewPlayer;
    std::shared_ptr<TextField> edtPlayerName;
    std::shared_ptr<ImageButton> keyButtonShowVKBD;
    std::shared_ptr<ImageButton> keyButtonHideVKBD;
    float groupNewPlayerOriginalY = 0;
    bool inCaps = false;
};

}  // namespace glimmerfolds::scenes::menus
