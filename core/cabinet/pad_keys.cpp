// The cabinet's controls on a gamepad: the keys each button presses while a stage plays.
#include "platform/game.h"

namespace arcade {
namespace {

const PadKeys kPadKeys[] = {
    {PadButton::Left, {Key::A, Key::Left}},  // walk, steer, choose: the letters and the arrows together
    {PadButton::Right, {Key::D, Key::Right}},
    {PadButton::Up, {Key::W, Key::Up}},
    {PadButton::Down, {Key::S, Key::Down}},
    {PadButton::A, {Key::W, Key::Return}},   // jump or fire; take a choice
    {PadButton::B, {Key::S}},                // the stage's other actions
    {PadButton::X, {Key::Q}},
    {PadButton::Y, {Key::R}},
    {PadButton::Start, {Key::C}},            // a coin
    {PadButton::Back, {Key::Escape}},        // the pause
    {PadButton::Guide, {Key::F2}},           // the operator's service key
};

const pad::Registration padKeys(kPadKeys);

}  // namespace
}  // namespace arcade
