// The draw download ("Загрузка", F3) and the proxy settings ("Параметры proxy-сервера"),
// with the start-up steps that load the proxy settings and download on start.
#pragma once
#include <memory>

#include "app/main_part.h"
#include "settings/password_store.h"

namespace quintela::gui {

class TDownloadCommands : public TMainPart {
  public:
    explicit TDownloadCommands(TPageHost& host);
    ~TDownloadCommands() override;

    void CreateActions() override;

    // The command: the wait window with a cancel button, the day loop, the stake check.
    void DownloadDraws();
    void EditProxy();

  private:
    std::unique_ptr<IPasswordStore> FPasswords;
};

}  // namespace quintela::gui
