/*
 * Asks the delete question with the Caution title and No as the default, using the text
 * DeleteQuestionText builds for the count.
 */
#include "support/delete_question.h"

#include "scenario/scenario_commands.h"
#include "support/dialogs.h"
#include "support/qt_text.h"

namespace quintela::gui {

bool AskDeleteRecords(QWidget* parent, int64_t count) {
    return AskYesNo(parent, MessageTitle(TMessageKind::Caution),
                    ToQ(DeleteQuestionText(static_cast<int>(count))), false);
}

}  // namespace quintela::gui
