// The hodogram window: the particle motion of the current measurement in a time window, in one
// plane of two components with the linearity and angle of its polarisation, or in 3D. It keeps no
// data of its own; every drawing reads the measurement, the selected range, the last run's peak
// values and, for a part window, the cursor time of the main window's read-out.
#pragma once

#include <vector>

#include "processing/hodogram_window.h"
#include "processing/pixel_mask.h"
#include "processing/polarisation.h"
#include "vcl/check_box.h"
#include "vcl/form.h"
#include "vcl/image.h"
#include "vcl/labeled_edit.h"
#include "vcl/menu.h"
#include "vcl/panel.h"
#include "vcl/radio_group.h"
#include "vcl/rot3d.h"
#include "vcl/speed_button.h"
#include "vcl/window_on_demand.h"

namespace tembrix {

// What the last drawing showed.
struct HodogramDrawing {
  HodogramWindow Window;
  Polarisation Motion;     // polarisation of the plane plot
  double Scale = 0.0;      // pixels per unit of the plane plot
  size_t DrawnPoints = 0;  // distinct pixels of the plane plot, marks of the 3D plot
  int64_t Serial = 0;      // drawings made so far
};

class TVibration_Hodogram_form : public TForm {
 public:
  TVibration_Hodogram_form();

  // Redraws the plane plot or the 3D plot; nothing while no sample is selected.
  void FormShow(QObject* Sender);
  // Swaps the views, gives the image a blank picture of its size, fits the 3D plot, redraws.
  void FormResize(QObject* Sender);
  void ThreeCompPlanesClick(QObject* Sender);
  void TimeRangeClick(QObject* Sender);
  void ShowLineClick(QObject* Sender);
  void ShowPointsClick(QObject* Sender);
  void SpeedButton5Click(QObject* Sender);
  void exit1Click(QObject* Sender);
  void FormClose(QObject* Sender);
  void PlotHodogramAndTracesIntoImage();
  void PlotHodogramAndTracesInto3DCube();
  // The main window's cursor moved (its read-out shows the new time): a visible part window of
  // wave data is drawn around it; nothing else follows the cursor.
  void RedrawAtCursor();
  const HodogramDrawing& LastDrawing() const { return lastDrawing_; }

  TMainMenu* MainMenu1;
  TMenuItem* exit1;
  TPanel* Panel1;
  TSpeedButton* SpeedButton5;
  TCheckBox* ShowLine;
  TCheckBox* ShowPoints;
  TCheckBox* ScaleToMax;
  TRadioGroup* ThreeCompPlanes;
  TRadioGroup* TimeRange;
  TLabeledEdit* TimeRangeValue;
  TLabeledEdit* MaxDataPointsInput;
  TImage* Image1;
  TRot3D* Rot3D1;

 private:
  void CreateControls();
  void BindHandlers();
  // The time window the controls and the record ask for; nothing when the drawing ends early.
  std::optional<HodogramWindow> ChosenWindow(HodogramPlot plot) const;

  // Work arrays of one drawing (a window that is not the record's start), kept between drawings
  // so that a re-plot allocates nothing.
  std::vector<float> windowX_, windowY_, windowZ_;
  std::vector<PixelPoint> planePoints_;
  PixelMask planeMask_{0, 0};
  HodogramDrawing lastDrawing_;
};

extern WindowOnDemand<TVibration_Hodogram_form> Vibration_Hodogram_form;

}  // namespace tembrix
