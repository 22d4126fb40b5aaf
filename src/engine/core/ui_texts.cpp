/*
 * Keeps one process-wide translator in a function-local static, created on first use. Tx passes
 * each text through it when one is set and otherwise returns the text as given.
 */
#include "core/ui_texts.h"

namespace quintela {

namespace {

TTextTranslator& Translator() {
    static TTextTranslator translator;
    return translator;
}

}  // namespace

void SetTextTranslator(TTextTranslator translator) { Translator() = std::move(translator); }

std::string Tx(const char* text) { return Translator() ? Translator()(text) : std::string(text); }

}  // namespace quintela
