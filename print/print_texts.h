#pragma once
// The printout's user texts, Windows-1252, written as they read in print_texts.cpp, the one
// place that holds them.

#include "model/user_message.h"

#include <QString>

#include <string>

namespace zunavrex {

QString PrintJobTitle();             // "Zunavrex1"
std::string PrintHeader(int number); // "Programme:" + number
UserMessage PrintFailedMessage();    // "L'impression a échoué", caption "Erreur d'impression"
UserMessage NoPrinterMessage();      // "Aucune imprimante n'est installée", same caption

} // namespace zunavrex
