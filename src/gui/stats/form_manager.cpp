#include "stats/form_manager.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/engine.h"
#include "stats/filter_help_window.h"
#include "stats/stat_groups.h"
#include "support/action_registry.h"
#include "support/dialogs.h"
#include "support/qt_text.h"
#include "support/ui_text.h"

namespace quintela::gui {

namespace {

constexpr int GroupRole = Qt::UserRole;
constexpr int MethodRole = Qt::UserRole + 1;
constexpr int MarkedRole = Qt::UserRole + 2;

QString NamesFilter() { return Ui("Наименования фильтров (*.flt)"); }

// The check box picture of the style, ticked or not.
QIcon MarkIcon(const QStyle& style, bool marked) {
    QStyleOptionButton option;
    option.state = QStyle::State_Enabled | (marked ? QStyle::State_On : QStyle::State_Off);
    const int size = style.pixelMetric(QStyle::PM_IndicatorWidth);
    option.rect = QRect(0, 0, size, size);
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
    return QIcon(pixmap);
}

QString PathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

TFormManager::TFormManager(QWidget* parent, TEngine& engine)
    : QDialog(parent), FEngine(engine), FEditor(engine.Stats()) {
    setObjectName(QStringLiteral("FormManager"));
    setWindowTitle(Ui("Менеджер избранных методов расчета статистики"));
    FGroupIcon = style()->standardIcon(QStyle::SP_DirIcon);
    FMarkedIcon = MarkIcon(*style(), true);
    FUnmarkedIcon = MarkIcon(*style(), false);
    FActions = new TActionRegistry(this, [this] { return FEngine.Busy().IsBusy(); });

    FTree = new QTreeWidget(this);
    FTree->setObjectName(QStringLiteral("tvFilters"));
    FTree->setHeaderHidden(true);
    FTree->setColumnCount(1);
    FTree->setSelectionMode(QAbstractItemView::SingleSelection);
    FTree->setExpandsOnDoubleClick(false);
    FOrdered = new QCheckBox(Ui("Сортировать списки по названию метода"), this);
    FOrdered->setObjectName(QStringLiteral("cbOrdered"));
    FShowGroupName =
        new QCheckBox(Ui("Отображать идентификатор группы { xxx } перед названием метода"), this);
    FShowGroupName->setObjectName(QStringLiteral("cbShowGroupName"));
    FShowMethodFlags = new QCheckBox(Ui("Отображать особенности метода [ YYY ] после названия метода"), this);
    FShowMethodFlags->setObjectName(QStringLiteral("cbShowMethodFlags"));
    FCount = new QLabel(this);
    FCount->setObjectName(QStringLiteral("lblCount"));

    CreateActions();
    auto* commands = new QVBoxLayout;
    // nullptr: a gap between kinds of commands.
    const std::initializer_list<const char*> buttonCommands{
        "CheckNone", "CheckAll",  nullptr, "GroupNone", "GroupAll",    nullptr,
        "Rename",    "ResetName", "Info",  nullptr,     "NamesImport", "NamesExport"};
    for (const char* name : buttonCommands) {
        if (!name) {
            commands->addSpacing(10);
            continue;
        }
        auto* button = new QToolButton(this);
        button->setDefaultAction(FActions->Find(QString::fromLatin1(name)));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        commands->addWidget(button);
    }
    commands->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addWidget(FTree, 1);
    body->addLayout(commands);

    auto* buttons = MakeOkCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(FCount, 1);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(FOrdered);
    layout->addWidget(FShowGroupName);
    layout->addWidget(FShowMethodFlags);
    layout->addLayout(bottom);
    resize(720, 600);

    connect(FTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { ToggleItem(item); });
    connect(FTree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { ToggleItem(item); });
    connect(FTree, &QTreeWidget::currentItemChanged, FActions, &TActionRegistry::UpdateAll);
    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), FTree, nullptr, nullptr, Qt::WidgetShortcut);
    connect(space, &QShortcut::activated, this, [this] { ToggleItem(FTree->currentItem()); });

    {
        TBusyScope busy(FEngine.Busy(), FEngine.Port(), FromQ(Ui("Подождите пожалуйста...")));
        FCount->setText(Ui("всего %1 методов").arg(FEngine.Stats().Count()));
        FillTree();
        const TListOptions& options = FEditor.Options();
        FOrdered->setChecked(options.Ordered);
        FShowGroupName->setChecked(options.ShowGroupName);
        FShowMethodFlags->setChecked(options.ShowMethodFlags);
    }
    FActions->UpdateAll();
}

TFormManager::~TFormManager() = default;

void TFormManager::CreateActions() {
    const auto hasNodes = [this] { return !FEditor.Empty(); };
    const auto hasNode = [this] { return Selected().Group >= 0; };
    const auto hasMethod = [this] { return Selected().Method >= 0; };
    FActions->Add(TActionSpec("CheckNone", Ui("Сбросить все"), [this] {
                      FEditor.MarkAll(false);
                      FillTree();
                  }).EnabledWhen(hasNodes));
    FActions->Add(TActionSpec("CheckAll", Ui("Выбрать все"), [this] {
                      FEditor.MarkAll(true);
                      FillTree();
                  }).EnabledWhen(hasNodes));
    FActions->Add(TActionSpec("GroupNone", Ui("Сбросить группу"), [this] {
                      MarkSelectedGroup(false);
                  }).EnabledWhen(hasNode));
    FActions->Add(TActionSpec("GroupAll", Ui("Выбрать группу"), [this] {
                      MarkSelectedGroup(true);
                  }).EnabledWhen(hasNode));
    FActions->Add(
        TActionSpec("Rename", Ui("Переименовать"), [this] { RenameSelected(); }).EnabledWhen(hasMethod));
    FActions->Add(
        TActionSpec("ResetName", Ui("Вернуть"), [this] { ResetSelectedName(); }).EnabledWhen(hasMethod));
    FActions->Add(TActionSpec("Info", Ui("Описание"), [this] { ShowSelectedInfo(); }).EnabledWhen(hasMethod));
    FActions->Add(TActionSpec("NamesImport", Ui("Импорт названий"), [this] { ImportNames(); }));
    FActions->Add(TActionSpec("NamesExport", Ui("Экспорт названий"), [this] { ExportNames(); }));
}

// The tree mirrors the editor; the selected node stays selected.
void TFormManager::FillTree() {
    const TNodeRef selected = Selected();
    FTree->clear();
    const auto& groups = FEditor.Groups();
    for (int g = 0; g < static_cast<int>(groups.size()); ++g) {
        auto* groupItem =
            new QTreeWidgetItem(FTree, {ToQ(GroupCaption(groups[static_cast<size_t>(g)].Group))});
        groupItem->setIcon(0, FGroupIcon);
        groupItem->setData(0, GroupRole, g);
        groupItem->setData(0, MethodRole, -1);
        const auto& methods = groups[static_cast<size_t>(g)].Methods;
        for (int m = 0; m < static_cast<int>(methods.size()); ++m) {
            auto* item = new QTreeWidgetItem(groupItem);
            item->setData(0, GroupRole, g);
            item->setData(0, MethodRole, m);
            ShowNode(item);
            if (selected.Group == g && selected.Method == m) FTree->setCurrentItem(item);
        }
        if (selected.Group == g && selected.Method < 0) FTree->setCurrentItem(groupItem);
    }
    FTree->expandAll();
}

void TFormManager::ShowNode(QTreeWidgetItem* item) {
    const TNodeRef ref = RefOf(item);
    if (ref.Method < 0) return;
    const TFavouriteNode& node = FEditor.Node(ref.Group, ref.Method);
    item->setText(0, ToQ(node.Name));
    item->setIcon(0, node.Marked ? FMarkedIcon : FUnmarkedIcon);
    item->setData(0, MarkedRole, node.Marked);
}

TFormManager::TNodeRef TFormManager::RefOf(const QTreeWidgetItem* item) const {
    if (!item) return {};
    return {item->data(0, GroupRole).toInt(), item->data(0, MethodRole).toInt()};
}

TFormManager::TNodeRef TFormManager::Selected() const {
    const QList<QTreeWidgetItem*> items = FTree->selectedItems();
    return items.isEmpty() ? TNodeRef{} : RefOf(items.front());
}

QTreeWidgetItem* TFormManager::MethodItem(int entry) const {
    for (int g = 0; g < FTree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = FTree->topLevelItem(g);
        for (int m = 0; m < group->childCount(); ++m) {
            const TNodeRef ref = RefOf(group->child(m));
            if (FEditor.Node(ref.Group, ref.Method).Entry == entry) return group->child(m);
        }
    }
    return nullptr;
}

bool TFormManager::IsMarked(const QTreeWidgetItem* item) const {
    return item && item->data(0, MarkedRole).toBool();
}

void TFormManager::ToggleItem(QTreeWidgetItem* item) {
    const TNodeRef ref = RefOf(item);
    if (ref.Method < 0 || FEngine.Busy().IsBusy()) return;
    FEditor.Toggle(ref.Group, ref.Method);
    ShowNode(item);
}

void TFormManager::MarkSelectedGroup(bool marked) {
    const TNodeRef ref = Selected();
    if (ref.Group < 0) return;
    FEditor.MarkGroup(ref.Group, marked);
    // Only the marks change: the nodes stay, and with them the selection and any pointer a
    // caller holds to them.
    QTreeWidgetItem* group = FTree->topLevelItem(ref.Group);
    for (int m = 0; m < group->childCount(); ++m) ShowNode(group->child(m));
}

void TFormManager::RenameSelected() {
    const TNodeRef ref = Selected();
    if (ref.Method < 0) return;
    QInputDialog input(this);
    input.setWindowTitle(Ui("Переименование"));
    input.setLabelText(Ui("Введите наименование фильтра:"));
    input.setTextValue(ToQ(FEditor.Node(ref.Group, ref.Method).Name));
    input.resize(480, input.sizeHint().height());
    if (ExecModal(input) != QDialog::Accepted) return;
    FEditor.Rename(ref.Group, ref.Method, FromQ(input.textValue()));
    ShowNode(FTree->selectedItems().front());
}

void TFormManager::ResetSelectedName() {
    const TNodeRef ref = Selected();
    if (ref.Method < 0) return;
    FEditor.ResetName(ref.Group, ref.Method);
    ShowNode(FTree->selectedItems().front());
}

void TFormManager::ShowSelectedInfo() {
    const TNodeRef ref = Selected();
    if (ref.Method < 0) return;
    TFormFilterHelp help(this, DescribeMethod(FEngine.Stats(), FEditor.Node(ref.Group, ref.Method).Entry));
    ExecModal(help);
}

void TFormManager::ImportNames() {
    const QString file =
        AskOpenFileName(this, Ui("Импорт названий"), NamesFilter(), PathText(FEngine.ProgramDir()));
    if (file.isEmpty()) return;
    FEditor.ImportNames(file.toStdString());
    FillTree();
}

void TFormManager::ExportNames() {
    const QString file = AskSaveFileName(this, Ui("Экспорт названий"), NamesFilter(), QStringLiteral("flt"),
                                         PathText(FEngine.ProgramDir()));
    if (file.isEmpty()) return;
    FEditor.ExportNames(file.toStdString(), FEngine.NamesFile());
}

void TFormManager::accept() {
    FEditor.SetOptions({FOrdered->isChecked(), FShowGroupName->isChecked(), FShowMethodFlags->isChecked()});
    FEditor.Apply();
    QDialog::accept();
}

void TFormManager::reject() {
    FEditor.Cancel();
    QDialog::reject();
}

}  // namespace quintela::gui
