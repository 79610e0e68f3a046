// The record shown, set aside while the transfer-function tool loads its files into the
// measurement, and put back when the run ends without its result: the main window then shows the
// record as before, under its name, with its results, and exports it as it is.
#include <optional>
#include <utility>
#include <vector>

#include "analysis/analysis_host.h"
#include "mainwindow/vibration_monitoring_form.h"
#include "processing/kept_measurement.h"

namespace tembrix {

class TVibration_Monitoring_Form::KeptShownRecord final : public KeptRecord {
 public:
  explicit KeptShownRecord(TVibration_Monitoring_Form& form) : form_(form) {
    kept_.emplace(Kept{.measurement = SetMeasurementAside(),
                       .loadedRecord = form.loadedRecord_,
                       .shownResults = form.shownResults_,
                       .kbComputedWith = form.kbComputedWith_,
                       .rmsComputedWith = form.rmsComputedWith_,
                       .buttons = {}});
    for (TSpeedButton* button : RecordButtons()) {
      kept_->buttons.push_back({button->Visible(), button->Down()});
    }
  }
  KeptShownRecord(const KeptShownRecord&) = delete;
  KeptShownRecord& operator=(const KeptShownRecord&) = delete;
  ~KeptShownRecord() override {
    if (!kept_) return;
    PutMeasurementBack(std::move(kept_->measurement));
    form_.loadedRecord_ = std::move(kept_->loadedRecord);
    form_.shownResults_ = std::move(kept_->shownResults);
    form_.kbComputedWith_ = kept_->kbComputedWith;
    form_.rmsComputedWith_ = kept_->rmsComputedWith;
    // A load shows the buttons its record has and releases those it lacks; the charts they
    // choose are laid out again when one of them changes back.
    bool changed = false;
    const std::vector<TSpeedButton*> buttons = RecordButtons();
    for (size_t i = 0; i < buttons.size(); ++i) {
      const ButtonState& state = kept_->buttons[i];
      if (buttons[i]->Visible() == state.visible && buttons[i]->Down() == state.down) continue;
      buttons[i]->SetVisible(state.visible);
      buttons[i]->SetDown(state.down);
      changed = true;
    }
    if (changed) form_.FormResize(&form_);
  }

  void Drop() override { kept_.reset(); }

 private:
  struct ButtonState {
    bool visible = false;
    bool down = false;
  };
  struct Kept {
    KeptMeasurement measurement;
    LoadedRecord loadedRecord;
    std::optional<RunResults> shownResults;
    std::optional<KBOptions> kbComputedWith;
    std::optional<RMSTimeRange> rmsComputedWith;
    std::vector<ButtonState> buttons;
  };

  // The buttons every load shows or hides for the record it reads.
  std::vector<TSpeedButton*> RecordButtons() const {
    std::vector<TSpeedButton*> buttons = form_.ChannelGroupButtons();
    buttons.push_back(form_.AuxComponent);
    return buttons;
  }

  TVibration_Monitoring_Form& form_;
  std::optional<Kept> kept_;
};

std::unique_ptr<KeptRecord> TVibration_Monitoring_Form::KeepShownRecord() {
  return std::make_unique<KeptShownRecord>(*this);
}

}  // namespace tembrix
