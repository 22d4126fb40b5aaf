// Texts the engine shows to the user (messages, status and wait texts, names in lists). They
// are written in Russian; a program with a language module sets a translator, which every
// Tx() call then goes through. Without one, Tx() returns the text itself.
#pragma once
#include <functional>
#include <string>

namespace quintela {

using TTextTranslator = std::function<std::string(const char* text)>;

// Set once at start-up, before any work; an empty translator restores the built-in texts.
void SetTextTranslator(TTextTranslator translator);

std::string Tx(const char* text);

// Marks a text kept in a table for translation where it is shown (Tx(entry) there).
#define TX_NOOP(text) text

}  // namespace quintela
