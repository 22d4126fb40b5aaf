// The system dialog ("Система"): one system's record shown for reading or edited. Editable, it
// tidies the combination list when the list loses the focus, can build the list by a covering
// search, and checks the fields on OK; read-only, its fields cannot change and only the close
// button is there.
#pragma once
#include <QDialog>
#include <QUrl>
#include <functional>

#include "systems/system_block.h"
#include "systems/system_data.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quintela::gui {

class TSystemListEdit;

class TSystemDialog : public QDialog {
    Q_OBJECT
  public:
    TSystemDialog(QWidget* parent, const TSystemData& data, bool editable);

    // The edited record after OK.
    const TSystemData& Result() const { return FResult; }

    // The list rewritten as "01 02 03 04 05" lines, lines without five words dropped, and
    // "Числа:" and "Комбинаций:" taken from it; a bad word leaves it as it was and shows why.
    void NormaliseList();
    // Fills the list, numbers, block (= guarantee), combinations and an empty title from a
    // covering of `numbers` numbers guaranteeing `guarantee` hits when `drawn` are drawn.
    void TakeCovering(const TSystemBlocks& blocks, int numbers, int guarantee, int drawn);
    // How the link is handed to the web browser (replaced in tests).
    void SetUrlOpener(std::function<bool(const QUrl&)> opener) { FOpenUrl = std::move(opener); }

    QLineEdit* TitleEdit() const { return FTitle; }
    QLineEdit* NumbersEdit() const { return FNumbers; }
    QLineEdit* LengthEdit() const { return FLength; }
    QLineEdit* BlockEdit() const { return FBlock; }
    QLineEdit* CombinationsEdit() const { return FCombinations; }
    QPlainTextEdit* DescriptionEdit() const { return FDescription; }
    QLineEdit* AuthorEdit() const { return FAuthor; }
    QLineEdit* LinkEdit() const { return FLink; }
    QPushButton* LinkButton() const { return FLinkButton; }
    QLineEdit* CreatedEdit() const { return FCreated; }
    QLineEdit* DownloadsEdit() const { return FDownloads; }
    QLineEdit* LastDownloadEdit() const { return FLastDownload; }
    TSystemListEdit* ListEdit() const { return FList; }
    QPushButton* CreateButton() const { return FCreate; }
    QPushButton* OkButton() const { return FOk; }
    QPushButton* CloseButton() const { return FClose; }

  private:
    void BuildFields(const TSystemData& data);
    void LayOut();
    void MakeReadOnly();
    TSystemData Collected() const;
    QWidget* FieldOf(TSystemDataField field) const;
    void TryAccept();
    void OpenLink();
    void CreateSystem();

    bool FEditable;
    TSystemData FResult;
    std::function<bool(const QUrl&)> FOpenUrl;

    QLineEdit* FTitle;
    QLineEdit* FNumbers;
    QLineEdit* FLength;
    QLineEdit* FBlock;
    QLineEdit* FCombinations;
    QPlainTextEdit* FDescription;
    QLineEdit* FAuthor;
    QLineEdit* FLink;
    QPushButton* FLinkButton;
    QLineEdit* FCreated;
    QLineEdit* FDownloads;
    QLineEdit* FLastDownload;
    TSystemListEdit* FList;
    QPushButton* FCreate;
    QPushButton* FOk;
    QPushButton* FClose;
};

// "yyyy-MM-dd hh:mm:ss" in local time; empty for 0.
QString SystemTimeText(int64_t seconds);

}  // namespace quintela::gui
