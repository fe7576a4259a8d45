#!/usr/bin/env bash
# tools/check-layers.sh over small planted trees: each case plants one file and
# says whether the check must fail and which line it must name.
set -uo pipefail
check="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case: path | content | expected offence line ("" = must pass) | a screen folder
run_case() {
  local path="$1" content="$2" expected="$3" screen="${4:-}"
  local tree="$work/tree"
  rm -rf "$tree"
  mkdir -p "$tree/$(dirname "$path")"
  if [ -n "$screen" ]; then mkdir -p "$tree/ui/$screen"; fi
  printf '%b' "$content" > "$tree/$path"
  local output rc
  output=$("$check" "$tree" 2>&1)
  rc=$?
  if [ -z "$expected" ]; then
    if [ $rc -ne 0 ]; then
      echo "FAIL: $path should pass, got: $output"
      failures=$((failures + 1))
    fi
  elif [ $rc -eq 0 ] || ! grep -qxF "$expected" <<<"$output"; then
    echo "FAIL: $path should fail naming '$expected', rc=$rc, got: $output"
    failures=$((failures + 1))
  fi
}

inc='#include "ui/widgets/msgbox.h"\n'
run_case database/clientexport.cpp "#include <QString>\n$inc" 'database/clientexport.cpp:2:#include "ui/widgets/msgbox.h"'
run_case instrument/genericamp.h '#include <ui/mainwindow/mainwindow.h>\n' 'instrument/genericamp.h:1:#include <ui/mainwindow/mainwindow.h>'
run_case app/quilldata.cpp 'int f()\n{\n    return glb_mainWindow ? 1 : 0;\n}\n' 'app/quilldata.cpp:3:    return glb_mainWindow ? 1 : 0;'
run_case tests/database/save_test.cpp "  #  include \"ui/patient/patientpersonalinfo.h\"\n" 'tests/database/save_test.cpp:1:  #  include "ui/patient/patientpersonalinfo.h"'
run_case app/helpassistant.cpp '#include "app/screenservices.h"\n' ''
run_case database/x.cpp '// glb_mainWindowless is another name\n' ''
run_case ui/tuning/tuning.cpp "$inc" ''
run_case tests/ui/mainwindow_test.cpp "$inc" ''
run_case app/main.cpp '#include "ui/mainwindow/mainwindow.h"\n' ''
run_case bench/tuning/tuninggraph_bench.cpp '#include "ui/tuning/tuninggraph.h"\n' '' tuning
run_case bench/ui/road_bench.cpp '#include "ui/mainwindow/mainwindow.h"\n' '' tuning
run_case bench/database/save_bench.cpp "$inc" 'bench/database/save_bench.cpp:1:#include "ui/widgets/msgbox.h"' tuning
run_case ui/patient/patientpersonalinfo.cpp '#include <QString>\n#include <QSqlQuery>\n' 'ui/patient/patientpersonalinfo.cpp:2:#include <QSqlQuery>'
run_case ui/audiogram/audiogram.cpp 'void f()\n{\n    QSqlDatabase db;\n}\n' 'ui/audiogram/audiogram.cpp:3:    QSqlDatabase db;'
run_case ui/widgets/progressbar.cpp 'QWidget *f()\n{\n    return glb_mainWindow;\n}\n' 'ui/widgets/progressbar.cpp:3:    return glb_mainWindow;'
run_case ui/tuning/tuninggraphscreen.cpp '#include "ui/mainwindow/mainwindow.h"\n' 'ui/tuning/tuninggraphscreen.cpp:1:#include "ui/mainwindow/mainwindow.h"'
run_case ui/tuning/graphsurroundings.cpp '#include "ui/mainwindow/mainwindow.h"\n' ''
run_case ui/widgets/printing.cpp '#include "app/screenservices.h"\n' ''
run_case ui/patient/clientlist.cpp '#include "database/clientstore.h"\n' ''
[ $failures -eq 0 ] && echo "all cases passed"
exit $failures
