// The Podkid mode inside the program: the mode's logic (PodkidMode) joined to the prompter
// window (TFormSufler) that shows its words and to the Qt timers that its waits and its alarm
// need.
//
// The prompter window is shared with the companion of the training and created at its first
// use, so the driver asks for it only when the mode shows something. Once the driver has the
// window, the window's clicks, keys, close box and alarm timer go to the mode while it runs and
// to the window's earlier users (the companion) while it does not.
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>

#include "model/prompter/podkid_mode.h"
#include "ui/prompter/form_sufler.h"

namespace tamarel {

class PodkidDriver : public QObject {
    Q_OBJECT

  public:
    // `host.after` is filled here. `window` gives the prompter window (creating it when it does
    // not exist yet). The driver must be destroyed before `clock`.
    PodkidDriver(const Clock& clock, PodkidHost host, std::function<TFormSufler&()> window,
                 QObject* parent = nullptr);
    ~PodkidDriver() override;

    PodkidMode& Mode() { return *mode_; }
    // The prompter window, joined to the mode.
    TFormSufler& Window();

  private:
    class View;
    void Attach(TFormSufler& window);

    std::function<TFormSufler&()> windowOf_;
    QPointer<TFormSufler> attached_;
    PrompterHost attachedHost_;  // the window's callbacks before the driver joined them
    std::unique_ptr<View> view_;
    std::unique_ptr<PodkidMode> mode_;
};

}  // namespace tamarel
