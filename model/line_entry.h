#pragma once
// The insertion rules of the action panel, apart from the widgets: which parameter controls an
// action uses, how the typed values are read, and the checks a new line must pass, in the order
// the user meets their messages.

#include "model/item.h"
#include "model/user_message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zunavrex {

inline constexpr int kActionCount = 11;

// The code of the line each action of the panel creates, by the action's index (0 to 10).
std::int32_t ActionCode(int action);

// Which groups of parameter controls an action enables; everything else is disabled.
struct PanelEnabling {
    bool stepGroup = false;    // EditNbPas, LabelNbPas, EditSpeed, LabelSpeed, LabelSpeed2
    bool dcChecks = false;     // CheckDC1, CheckDC2
    bool dcDirections = false; // RadioDC1, RadioDC2
    bool checkStepper = false; // CheckStepper
    bool delayGroup = false;   // EditDelais, LabelDelais
    bool labelGroup = false;   // EditLabel, LabelLabel
    bool debugGroup = false;   // RadioON, RadioOFF, LabelDebug

    bool operator==(const PanelEnabling&) const = default;
};
// An index outside 0..10 (no action chosen) enables nothing.
PanelEnabling EnabledFor(int action);

// Reads an integer the way the editor always has: an optional sign followed by decimal digits
// only, within the 32-bit range. Blanks, an empty text or anything else give nothing.
std::optional<std::int32_t> StrToInt(std::string_view text);
// A number field of the panel: StrToInt on the text without its leading and trailing blanks
// (spaces and tabs), so that " 5" reads as 5 while "5 5" and a blank field stay refused.
std::optional<std::int32_t> ReadNumberField(std::string_view text);

// What the panel holds when ">>" is pressed, whether the controls are enabled or not.
struct LineEntry {
    bool programSelected = true;
    int action = -1; // RadioAction index, -1 when none is chosen
    bool checkDc1 = false;
    bool checkDc2 = false;
    bool checkStepper = false;
    bool dc1Plus = false; // "Sens +" chosen in RadioDC1; no choice counts as "Sens -"
    bool dc2Plus = false;
    bool debugOn = false; // RadioON checked
    std::string nbPas;    // the edit texts as typed (UTF-8; only ASCII digits are accepted)
    std::string speed;
    std::string delais;
    // EditLabel as typed (UTF-8), so that a refusal can name the character Windows-1252
    // cannot hold; when left empty the refusal does not name it.
    std::string labelTyped = {};
    // EditLabel in Windows-1252; nothing when it holds a character Windows-1252 cannot hold.
    std::optional<std::string> label = std::string();
};

// Either the line to insert, numbered `number`, or the message to show instead (caption
// "Erreur de saisie").
ResultOf<item> BuildLine(const LineEntry& entry, std::int32_t number);

} // namespace zunavrex
