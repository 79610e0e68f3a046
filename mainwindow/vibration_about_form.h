// The about box: the program's name and version, its makers, and the machine's figures as they
// were when the window was created.
#pragma once

#include "vcl/button.h"
#include "vcl/form.h"
#include "vcl/group_box.h"
#include "vcl/image.h"
#include "vcl/label.h"
#include "vcl/window_on_demand.h"

namespace tembrix {

class TVibration_about_form : public TForm {
 public:
  TVibration_about_form();

  // Fills the figures and shrinks the window to its control panel.
  void FormCreate(QObject* Sender);
  void OKButtonClick(QObject* Sender);

  TGroupBox* ControlPanel;
  TImage* ProgramIcon;
  TLabel* ProductName;
  TLabel* MakerName;
  TLabel* MakerStreet;
  TLabel* MakerTown;
  TLabel* MakerTelephone;
  TLabel* MakerEMail;
  TLabel* PhysMem;
  TLabel* FreeRes;
  TLabel* AvailMem;
  TLabel* TotalVirt;
  TLabel* AvailVirt;
  TLabel* FreeDiskSpace;
  TLabel* TotalMemoryAllocated;
  TLabel* ColorsAvailable;
  TButton* OKButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Creates every control with its design caption and position.
  void CreateControls();
};

extern WindowOnDemand<TVibration_about_form> Vibration_about_form;

}  // namespace tembrix
