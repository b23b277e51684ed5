#pragma once

#include "app/frame/default_menu.h"

namespace kiro {

/// The page that tells parents what the app is, stores and sends.
class InfoMenu : public DefaultMenu {
public:
    void OpenDatenschutz();
    void TrackBack();

private:
    void StartScreen() override;
};

}  // namespace kiro
