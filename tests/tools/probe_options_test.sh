#!/usr/bin/env bash
# Runs tembrix-probe with each of its options on a real recording and checks what it prints.
# usage: probe_options_test.sh PROBE RECORDINGS_DIR
set -uo pipefail
probe=$1
data=$2
source "$(dirname "$0")/test_script_failures.sh"
# expect LABEL PATTERN FILE: FILE holds a line matching the fixed text PATTERN.
expect() {
  grep -qxF -- "$2" "$3" || fail "$1: no line '$2' in $(basename "$3")"
}

mkdir "$work/project"
cp "$data/seg2/monitor-3c.seg2" "$work/project/"
printf 'no instantel export\r\n' >"$work/project/junk.txt"

# A load through the list's double click, the state of controls and pictures of two windows.
"$probe" --folder "$work/project" --dblclick ListBox1=0 --print ListBox1 \
  --print Vibration_Display_Filtering_Form.TaperEdit --print XComponent \
  --screenshot "$work/main.png" --screenshot "Vibration_Display_Filtering_Form=$work/dialog.png" \
  >"$work/load.out" 2>"$work/load.err" || fail "load: exit code $?"
expect load "PeakValues[1]=0.00104341446" "$work/load.out"
expect load "ListBox1.ItemIndex=0" "$work/load.out"
expect load "ListBox1.Items[0]=monitor-3c.seg2" "$work/load.out"
expect load "Vibration_Display_Filtering_Form.TaperEdit.Value=10" "$work/load.out"
expect load "XComponent.Down=1" "$work/load.out"
[[ -s "$work/main.png" && -s "$work/dialog.png" ]] || fail "load: screenshots missing"

# Without --load the load request runs after the last option; --select chooses the entry.
"$probe" --folder "$work/project" --select monitor-3c.seg2 >"$work/select.out" 2>/dev/null ||
  fail "select: exit code $?"
expect select "NumberOfSamples=2000" "$work/select.out"

# An error box is answered as queued and printed with its answer.
"$probe" --folder "$work/project" --set DataFormat=1 --select junk.txt --answer abort --load \
  >"$work/answer.out" 2>"$work/answer.err" || fail "answer: exit code $?"
expect answer "message=error:wrong format chosen - please check" "$work/answer.out"
expect answer "message.answer=abort" "$work/answer.out"

# A click opens the display dialog; a font dialog takes its answer; no print dialog with --pdf.
"$probe" --pdf "$work/every.pdf" --click DataSpeedOption --answer "Tahoma,12" \
  --click Vibration_Display_Filtering_Form.MainCaptionFontButton \
  --print Vibration_Display_Filtering_Form --clipboard >"$work/click.out" 2>"$work/click.err" ||
  fail "click: exit code $?"
expect click "Vibration_Display_Filtering_Form.Visible=1" "$work/click.out"
expect click "dialog=font:Tahoma" "$work/click.out"
expect click "dialog.answer=Tahoma,12" "$work/click.out"
expect click "clipboard=" "$work/click.out"

# The automatic report prints a record that arrives while it runs, once the record has stayed the
# same over one scan; --close ends the run and its job. The scans run in the option order, not on
# the clock, so a busy machine changes nothing.
mkdir "$work/watched"
"$probe" --pdf "$work/auto.pdf" --folder "$work/watched" --click AutoReport \
  --copy "$data/seg2/monitor-3c.seg2=$work/watched/arrived.seg2" --scan --print AutoReport \
  >"$work/auto-arriving.out" 2>"$work/auto-arriving.err" || fail "auto-report: exit code $?"
[[ -e "$work/auto.pdf" ]] && fail "auto-report: a record was printed before it settled"
"$probe" --pdf "$work/auto.pdf" --folder "$work/watched" --click AutoReport \
  --copy "$data/seg2/monitor-3c.seg2=$work/watched/second.seg2" --scan --scan --close \
  --print AutoReport >"$work/auto.out" 2>"$work/auto.err" || fail "auto-report: exit code $?"
expect auto-report "AutoReport.Down=0" "$work/auto.out"
pdftotext "$work/auto.pdf" - 2>/dev/null | grep -q "second.seg2" ||
  fail "auto-report: the arrived record is not printed"
"$probe" --folder "$work/watched" --scan >/dev/null 2>"$work/auto-off.err" &&
  fail "auto-report: a scan without a run was taken"

# The about box opens by its button and shows the machine's memory.
"$probe" --click AboutButton --print Vibration_about_form.PhysMem \
  --screenshot "Vibration_about_form=$work/about.png" >"$work/about.out" 2>/dev/null ||
  fail "about: exit code $?"
grep -qE '^Vibration_about_form.PhysMem.Caption=[1-9][0-9]{0,2}(,[0-9]{3})* KB$' "$work/about.out" ||
  fail "about: no memory figure"
[[ -s "$work/about.png" ]] || fail "about: screenshot missing"

# A value that does not convert ends the run with its error box.
"$probe" --set FileType=x >"$work/bad.out" 2>"$work/bad.err"
[[ $? -eq 2 ]] || fail "bad value: exit code is not 2"
expect "bad value" "message=error:'x' is not a valid integer value." "$work/bad.err"

# An answer no box takes, a control that does not exist, an empty clipboard's picture.
"$probe" --answer yes >/dev/null 2>"$work/unused.err"
[[ $? -eq 2 ]] || fail "unused answer: exit code is not 2"
expect "unused answer" "tembrix-probe: no box took the answer yes" "$work/unused.err"
"$probe" --print NoSuchControl >/dev/null 2>/dev/null && fail "missing control: exit code 0"
"$probe" --help | grep -q -- "--screenshot" || fail "help: no option list"
"$probe" --clipboard-image "$work/none.png" >/dev/null 2>/dev/null &&
  fail "empty clipboard: exit code 0"

# --home keeps the settings; --close writes them as the user's closing does. A tool window named
# before anything made it is made, as the program's first use of it does.
mkdir "$work/home"
"$probe" --home "$work/home" --set Vibration_Display_Filtering_Form.TaperEdit=250 \
  --set vibration_reportoptions_form.PeakNumberOfDecimals=4 --close \
  --print Vibration_Monitoring_Form >"$work/close.out" 2>"$work/close.err" ||
  fail "close: exit code $?"
expect close "Vibration_Monitoring_Form.Visible=0" "$work/close.out"
"$probe" --home "$work/home" --print Vibration_Display_Filtering_Form.TaperEdit \
  --print vibration_reportoptions_form.PeakNumberOfDecimals >"$work/reopen.out" 2>/dev/null ||
  fail "reopen: exit code $?"
expect reopen "Vibration_Display_Filtering_Form.TaperEdit.Value=250" "$work/reopen.out"
expect reopen "vibration_reportoptions_form.PeakNumberOfDecimals.Value=4" "$work/reopen.out"

exit $((failures > 0))
