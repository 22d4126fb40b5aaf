#include "scenario/other_page_values.h"

#include <QComboBox>
#include <QSpinBox>
#include <QWidget>

#include "app/engine.h"
#include "app/page_host.h"
#include "settings/main_window_keys.h"

namespace quintela::gui {

namespace {

namespace keys = main_window_keys;

const QSpinBox* FindSpinBox(TPageHost& host, const char* name) {
    return host.Window()->findChild<QSpinBox*>(QString::fromLatin1(name));
}

}  // namespace

int CombsExcludePreset(TPageHost& host) {
    if (const QSpinBox* edit = FindSpinBox(host, "edCombsExclude")) return edit->value();
    return keys::Read(host.Engine().Layout(), keys::DrawsExclude);
}

TStatsPageChoice StatsPageChoice(TPageHost& host) {
    TStatsPageChoice choice;
    if (const auto* methods = host.Window()->findChild<QComboBox*>(QStringLiteral("cbDrawsStatType")))
        choice.MethodIndex = methods->currentIndex();
    if (const QSpinBox* length = FindSpinBox(host, "edDrawsStatLen"))
        choice.DrawsLen = length->value();
    else
        choice.DrawsLen = keys::Read(host.Engine().Layout(), keys::DrawsStatLen);
    return choice;
}

}  // namespace quintela::gui
