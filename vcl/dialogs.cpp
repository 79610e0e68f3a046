/*
 * Each common dialog's Execute goes to the DialogService in force, which is an installed one or
 * else the Qt implementation here. QtDialogService opens the matching Qt dialog over the active
 * window. For the open, save, font and colour dialogs, it writes the answer back into the dialog's
 * fields only after the user accepts. The print dialog hands the Qt dialog the printer itself.
 * QtFileFilter turns the VCL-style filter text into Qt's form for the file dialogs.
 */
#include "vcl/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPrintDialog>

#include "vcl/printer.h"

namespace tembrix {

namespace {
// fromStdString reads the bytes as UTF-8, the program's internal encoding.
QString Text(const std::string& text) { return QString::fromStdString(text); }

class QtDialogService : public DialogService {
 public:
  bool Execute(TOpenDialog& dialog) override {
    QStringList chosen;
    // Both Qt calls return an empty result on cancel. The single-file case pushes nothing then, so
    // one emptiness test covers both.
    if (dialog.MultiSelect) {
      chosen =
          QFileDialog::getOpenFileNames(QApplication::activeWindow(), Text(dialog.Title),
                                        Text(dialog.InitialDir), Text(QtFileFilter(dialog.Filter)));
    } else {
      const QString file =
          QFileDialog::getOpenFileName(QApplication::activeWindow(), Text(dialog.Title),
                                       Text(dialog.InitialDir), Text(QtFileFilter(dialog.Filter)));
      if (!file.isEmpty()) chosen.push_back(file);
    }
    // Returning before Files is cleared leaves the previous answer untouched on cancel.
    if (chosen.isEmpty()) return false;
    dialog.Files.clear();
    for (const QString& file : chosen) dialog.Files.push_back(file.toStdString());
    // Safe because chosen is not empty here; FileName is the first of the chosen files.
    dialog.FileName = dialog.Files.front();
    return true;
  }

  bool Execute(TSaveTextFileDialog& dialog) override {
    QFileDialog box(QApplication::activeWindow(), Text(dialog.Title), Text(dialog.InitialDir),
                    Text(QtFileFilter(dialog.Filter)));
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setDefaultSuffix(Text(dialog.DefaultExt));
    // An empty FileName proposes no name, so the box opens without a file selected.
    if (!dialog.FileName.empty()) box.selectFile(Text(dialog.FileName));
    // QFileDialog asks before replacing an existing file in its accept mode "save".
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
    dialog.FileName = box.selectedFiles().front().toStdString();
    return true;
  }

  bool Execute(TFontDialog& dialog) override {
    bool accepted = false;
    const QFont font =
        QFontDialog::getFont(&accepted, dialog.Font.ToQFont(), QApplication::activeWindow());
    if (!accepted) return false;
    dialog.Font.SetName(font.family().toStdString());
    dialog.Font.SetSize(font.pointSize());
    dialog.Font.SetStyle({font.bold(), font.italic(), font.underline(), font.strikeOut()});
    return true;
  }

  bool Execute(TColorDialog& dialog) override {
    const QColor color =
        QColorDialog::getColor(ToQColor(dialog.Color), QApplication::activeWindow());
    // QColorDialog::getColor gives an invalid colour when cancelled.
    if (!color.isValid()) return false;
    dialog.Color = FromQColor(color);
    return true;
  }

  bool Execute(TPrintDialog&, TPrinter& printer) override {
    // The Qt print dialog edits the printer's QPrinter in place, so there is no answer to copy
    // back.
    QPrintDialog box(&printer.QtPrinter(), QApplication::activeWindow());
    return box.exec() == QDialog::Accepted;
  }
};

QtDialogService qtDialogs;
// Not owned; while it is nullptr, Dialogs() falls back to qtDialogs.
DialogService* installedService = nullptr;
}  // namespace

DialogService& Dialogs() { return installedService != nullptr ? *installedService : qtDialogs; }
void SetDialogService(DialogService* service) { installedService = service; }

bool TOpenDialog::Execute() { return Dialogs().Execute(*this); }
bool TSaveTextFileDialog::Execute() { return Dialogs().Execute(*this); }
bool TFontDialog::Execute() { return Dialogs().Execute(*this); }
bool TColorDialog::Execute() { return Dialogs().Execute(*this); }
bool TPrintDialog::Execute() {
  // While PdfForEveryJob() is non-empty, no dialog is shown and the job goes ahead as if accepted.
  if (!PdfForEveryJob().empty()) return true;
  return Dialogs().Execute(*this, Printer());
}

std::string QtFileFilter(const std::string& vclFilter) {
  const QStringList parts = Text(vclFilter).split('|');
  // With no '|' there is one part: "Text files" becomes "Text files (*)", and an empty filter
  // stays empty.
  if (parts.size() < 2) return vclFilter.empty() ? "" : vclFilter + " (*)";
  QStringList filters;
  // Parts are taken as name/pattern pairs, and a trailing name without a pattern is dropped. For
  // example, "Text|*.txt;*.log|All|*" becomes "Text (*.txt *.log);;All (*)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    filters.push_back(parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")");
  }
  return filters.join(";;").toStdString();
}

}  // namespace tembrix
