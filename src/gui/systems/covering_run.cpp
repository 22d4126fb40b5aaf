#include "systems/covering_run.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <thread>

#include "support/ui_text.h"

namespace quintela::gui {

namespace {

constexpr int PollMilliseconds = 100;

// What the worker leaves for the window; read by the window's timer.
struct TSearchShared {
    std::atomic<bool> Stop{false};
    std::atomic<bool> Done{false};
    std::atomic<int> Best{0};
    std::atomic<double> Seconds{0};
};

}  // namespace

TCoveringProgressWindow::TCoveringProgressWindow(QWidget* parent, std::function<void()> onStop)
    : QDialog(parent), FOnStop(std::move(onStop)) {
    setObjectName(QStringLiteral("FormCoveringProgress"));
    setWindowTitle(Ui("Поиск системы"));
    setWindowModality(Qt::ApplicationModal);
    FText = new QLabel(Ui("Построение начальной системы..."), this);
    FText->setAlignment(Qt::AlignCenter);
    FText->setMinimumWidth(320);
    FStop = new QPushButton(Ui("Остановить"), this);
    FStop->setObjectName(QStringLiteral("btnStop"));
    FStop->setToolTip(Ui("Закончить поиск и взять лучшую найденную систему"));
    connect(FStop, &QPushButton::clicked, this, [this] { RequestStop(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FText);
    layout->addWidget(FStop, 0, Qt::AlignHCenter);
}

void TCoveringProgressWindow::Show(int bestSize, double seconds, double limit) {
    if (bestSize <= 0) return;
    FText->setText(Ui("Лучшая система: %1 комбинаций\nПрошло %2 с из %3 с")
                       .arg(bestSize)
                       .arg(static_cast<int>(seconds))
                       .arg(static_cast<int>(limit)));
}

void TCoveringProgressWindow::reject() { RequestStop(); }

void TCoveringProgressWindow::RequestStop() {
    if (FStopRequested) return;
    FStopRequested = true;
    if (FOnStop) FOnStop();
    FStop->setEnabled(false);
    FStop->setText(Ui("Остановка..."));
}

TCoveringSearchResult RunCoveringSearch(QWidget* parent, TCoveringSearchOptions options,
                                        const std::function<void(TCoveringProgressWindow&)>& afterStart) {
    auto shared = std::make_shared<TSearchShared>();
    options.Stop = &shared->Stop;
    options.Progress = [shared](int best, double seconds) {
        shared->Best = best;
        shared->Seconds = seconds;
    };
    TCoveringSearchResult result;
    std::exception_ptr failure;
    TCoveringProgressWindow window(parent, [shared] { shared->Stop = true; });
    std::thread worker([&result, &failure, &options, shared] {
        try {
            result = SearchCovering(options);
        } catch (...) {
            failure = std::current_exception();
        }
        shared->Done = true;
    });
    window.show();
    if (afterStart) afterStart(window);
    // The window's own loop: events are served while the worker runs, and the loop ends with
    // the worker whatever state the application's event loop is in.
    while (!shared->Done) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, PollMilliseconds);
        window.Show(shared->Best, shared->Seconds, options.Seconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(PollMilliseconds / 5));
    }
    worker.join();
    window.hide();
    if (failure) std::rethrow_exception(failure);
    return result;
}

}  // namespace quintela::gui
