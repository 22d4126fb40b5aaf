/*
 * Reads two values from other main-window pages for the scenario dialogs. Each comes from the
 * shared control when the host has one, and otherwise from the layout keys.
 */
#include "scenario/other_page_values.h"

#include <QComboBox>
#include <QSpinBox>

#include "app/engine.h"
#include "app/page_host.h"
#include "settings/main_window_keys.h"

namespace quintela::gui {

namespace {
namespace keys = main_window_keys;
}  // namespace

int CombsExcludePreset(TPageHost& host) {
    if (const QSpinBox* edit = host.SharedControls().CombsExclude) return edit->value();
    return keys::Read(host.Engine().Layout(), keys::DrawsExclude);
}

TStatsPageChoice StatsPageChoice(TPageHost& host) {
    const TSharedControls& shared = host.SharedControls();
    TStatsPageChoice choice;
    // Without a method list, MethodIndex keeps its default 0. An empty combo gives -1 here.
    if (const QComboBox* methods = shared.StatTypeList) choice.MethodIndex = methods->currentIndex();
    if (const QSpinBox* length = shared.StatLength)
        choice.DrawsLen = length->value();
    else
        choice.DrawsLen = keys::Read(host.Engine().Layout(), keys::DrawsStatLen);
    return choice;
}

}  // namespace quintela::gui
