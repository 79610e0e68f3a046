// The about box's controls at design: the program and its makers on top, the machine's figures as
// caption and value pairs below, the OK button at the bottom, all inside the control panel.
#include <QStyle>

#include "forms/layout_helpers.h"
#include "mainwindow/vibration_about_form.h"
#include "vcl/control_names.h"

namespace tembrix {
namespace {

using layout::Button;
using layout::Label;
using layout::Place;

// The left edge of every value label; the captions start at 12.
constexpr int kValueLeft = 212;
// The row step of the figures; the maker lines use 14.
constexpr int kLineHeight = 16;

}  // namespace

void TVibration_about_form::CreateControls() {
  layout::DesignWindow(this, "About Tembrix", 463, 532);

  NAMED(ControlPanel) = Place(new TGroupBox(this), 8, 8, 346, 310);
  NAMED(ProgramIcon) = Place(new TImage(ControlPanel), 12, 20, 32, 32);
  // The current style's standard computer icon, rendered at 32 pixels to fill the 32 by 32 image.
  ProgramIcon->SetPicture(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32).toImage());
  NAMED(ProductName) = Label(ControlPanel, "", 56, 20);
  ProductName->Font().SetStyle({.Bold = true});
  ProductName->SetCaption("Tembrix 1.0 (14.12.2026)");
  // Each pair binds a named member slot to its caption, so the loop both creates the label and
  // stores it in that member.
  const std::pair<NamedSlot<TLabel>, const char*> makerLines[] = {
      {NAMED(MakerName), "The Tembrix developers"},
      {NAMED(MakerStreet), "street: not given"},
      {NAMED(MakerTown), "town: not given"},
      {NAMED(MakerTelephone), "telephone: not given"},
      {NAMED(MakerEMail), "e-mail: not given"}};
  // The maker lines start below the product name at 38 and step by 14, so the fifth one is at 94.
  int top = 38;
  for (const auto& [label, caption] : makerLines) {
    label = Label(ControlPanel, caption, 56, top);
    top += 14;
  }

  const std::pair<const char*, NamedSlot<TLabel>> figures[] = {
      {"Physical Memory Available to Windows:", NAMED(PhysMem)},
      {"Memory in Use:", NAMED(FreeRes)},
      {"available memory:", NAMED(AvailMem)},
      {"total virtual memory", NAMED(TotalVirt)},
      {"available virtual memory", NAMED(AvailVirt)},
      {"free disk space (kbyte):", NAMED(FreeDiskSpace)},
      {"total dynamic memory allocated: ", NAMED(TotalMemoryAllocated)},
      {"colors available", NAMED(ColorsAvailable)}};
  // The figures start at 124, 16 apart, so the eighth row is at 236, above the OK button at 272.
  top = 124;
  for (const auto& [caption, value] : figures) {
    // The caption label is not kept; only the value label, which starts as "0", is stored in its
    // slot.
    Label(ControlPanel, caption, 12, top);
    value = Label(ControlPanel, "0", kValueLeft, top);
    top += kLineHeight;
  }

  // Left 136 centres the button in the panel: (346 - 75) / 2 = 135.5.
  NAMED(OKButton) = Place(Button(ControlPanel, "OK"), 136, 272, 75, 25);
}

}  // namespace tembrix
