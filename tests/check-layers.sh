#!/usr/bin/env bash
# Include rules the layers' include paths cannot enforce on their own.
#  - model/, validation/, the filing documents (filing/documents/) and the
#    e-signature client (esign/) hold no widget: no Qt widget header and not
#    the widget half of the message hook (BwMessages.h); questions go through
#    BwMessageHook.h, widgets are filled in the interface layer.  The model's
#    and the rules' tests (tests/model, tests/validation) use none either.  Their own includes are
#    read directly, and what each of their sources sees through any chain of
#    includes is read from the compiler's dependency list.
#  - No program source includes by a relative path that climbs out of its
#    folder ("../x.h"), nor a folder below the start-up its headers
#    ("startup/x.h").
#
# check-layers.sh [SOURCE_ROOT [COMPILE_COMMANDS_JSON]]
# The compile database is the build's (CMAKE_EXPORT_COMPILE_COMMANDS); by
# default SOURCE_ROOT/build/compile_commands.json.
set -u
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2
database=${2:-build/compile_commands.json}
fail=0

# Qt widget headers: the QtWidgets module's classes as of Qt 5.15.
widgets='QAbstractButton|QAbstractItemView|QAbstractScrollArea|QAbstractSlider|QAbstractSpinBox|QAction|QActionGroup|QApplication|QButtonGroup|QCalendarWidget|QCheckBox|QColorDialog|QColumnView|QComboBox|QCommandLinkButton|QCompleter|QDataWidgetMapper|QDateEdit|QDateTimeEdit|QDesktopWidget|QDial|QDialog|QDialogButtonBox|QDockWidget|QDoubleSpinBox|QErrorMessage|QFileDialog|QFocusFrame|QFontComboBox|QFontDialog|QFormLayout|QFrame|QGraphics[A-Za-z]*|QGridLayout|QGroupBox|QHBoxLayout|QHeaderView|QInputDialog|QItemDelegate|QKeySequenceEdit|QLCDNumber|QLabel|QLayout|QLayoutItem|QLineEdit|QListView|QListWidget|QMainWindow|QMdiArea|QMdiSubWindow|QMenu|QMenuBar|QMessageBox|QPlainTextEdit|QProgressBar|QProgressDialog|QPushButton|QRadioButton|QRubberBand|QScrollArea|QScrollBar|QShortcut|QSizeGrip|QSlider|QSpacerItem|QSpinBox|QSplashScreen|QSplitter|QStackedLayout|QStackedWidget|QStatusBar|QStyle|QStyleOption|QStyledItemDelegate|QSystemTrayIcon|QTabBar|QTabWidget|QTableView|QTableWidget|QTextBrowser|QTextEdit|QToolBar|QToolBox|QToolButton|QToolTip|QTreeView|QTreeWidget|QUndoView|QVBoxLayout|QWhatsThis|QWidget|QWidgetAction|QWizard|QWizardPage|QtWidgets'
pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](QtWidgets/)?(${widgets})(\\.h)?[>\"]|^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]BwMessages\\.h[>\"]|^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]ui_"
# The layers without widgets and their tests.
nowidgets="model validation filing/documents esign tests/model tests/validation"
for dir in $nowidgets; do
    [ -d "$dir" ] || continue
    if hits=$(grep -rnE "$pattern" "$dir" --include='*.cpp' --include='*.h'); then
        echo "Widget header in $dir/ (this layer holds no widget):"
        echo "$hits"
        fail=1
    fi
done

program="libs app model validation esign workspace wizards filing autofill printing planning startup"
for dir in $program; do
    [ -d "$dir" ] || continue
    if hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*\.\./' "$dir" --include='*.cpp' --include='*.h'); then
        echo "Relative include climbing out of its folder:"
        echo "$hits"
        fail=1
    fi
done
below="libs app model validation esign workspace wizards filing autofill printing planning"
for dir in $below; do
    [ -d "$dir" ] || continue
    if hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"startup/' "$dir" --include='*.cpp' --include='*.h'); then
        echo "$dir/ includes a start-up header:"
        echo "$hits"
        fail=1
    fi
done

# --- what model/ and validation/ see through any chain of includes ----------
# Each source is run through its own compile command with -M (not -MM: Qt
# comes in through -isystem, and -MM leaves system headers out) and -MG (a
# ui_*.h not generated yet still counts).  A widget header is any header in
# the QtWidgets include folder, a ui_*.h or BwMessages.h.
export WF_SEEN_WIDGET='(^|/)QtWidgets/|(^|/)ui_[^/]*\.h$|(^|/)BwMessages\.h$'

# The database's entries as "directory<TAB>file<TAB>command" lines, JSON
# escapes undone.  CMake writes one key a line.
entries() {
    awk '
    function unjson(s,    out, i, c, n) {
        out = ""
        n = length(s)
        for (i = 1; i <= n; i++) {
            c = substr(s, i, 1)
            if (c == "\\" && i < n) {
                i++
                c = substr(s, i, 1)
                if (c == "n") c = "\n"
                else if (c == "t") c = "\t"
            }
            out = out c
        }
        return out
    }
    match($0, /^[[:space:]]*"(directory|file|command)"[[:space:]]*:[[:space:]]*"/) {
        head = substr($0, 1, RLENGTH)
        key = head
        sub(/^[[:space:]]*"/, "", key)
        sub(/".*/, "", key)
        value = substr($0, RLENGTH + 1)
        sub(/",?[[:space:]]*$/, "", value)
        entry[key] = unjson(value)
        next
    }
    /^[[:space:]]*}[[:space:]]*,?[[:space:]]*$/ {
        if (entry["file"] != "")
            print entry["directory"] "\t" entry["file"] "\t" entry["command"]
        delete entry
    }' "$1"
}

check_source() {
    local dir file command
    IFS=$'\t' read -r dir file command <<<"$1"
    local -a words args
    # The command is the build's own, quoted for a POSIX shell by CMake.
    eval "words=($command)"
    local i=0 n=${#words[@]}
    while [ $i -lt $n ]; do
        case ${words[$i]} in
        -o | -MF | -MT | -MQ) i=$((i + 2)) ;;
        -c | -MD | -MMD | -Werror) i=$((i + 1)) ;;
        *)
            args+=("${words[$i]}")
            i=$((i + 1))
            ;;
        esac
    done
    # A test's QtTest adds its widget helpers when the Qt widgets library is
    # linked (as it is, through brackwater); what the test itself includes
    # is what counts.
    case $file in
    */tests/*) args+=(-UQT_WIDGETS_LIB) ;;
    esac
    local deps
    if ! deps=$(cd "$dir" && "${args[@]}" -M -MG 2>&1); then
        printf '%s: the dependency list could not be made:\n%s\n' "$file" "$deps"
        return 1
    fi
    local seen
    seen=$(printf '%s\n' "$deps" | tr ' \\' '\n\n' | grep -E "$WF_SEEN_WIDGET" | head -n 1)
    [ -z "$seen" ] && return 0
    # The chain that brings it in, from the include tree (-H).
    local chain
    chain=$(cd "$dir" && "${args[@]}" -E -H -o /dev/null 2>&1 | awk -v src="$file" -v re="$WF_SEEN_WIDGET" '
        match($0, /^\.+ /) {
            depth = RLENGTH - 1
            stack[depth] = substr($0, RLENGTH + 1)
            if (stack[depth] ~ re) {
                line = src
                for (d = 1; d <= depth; d++)
                    line = line "\n    -> " stack[d]
                print line
                exit
            }
        }')
    [ -n "$chain" ] || chain="$file"$'\n'"    -> ... -> $seen"
    printf 'Widget header seen by %s (through its includes):\n%s\n' "$file" "$chain"
    return 1
}
export -f check_source

here=$(pwd)
real=$(pwd -P)
if [ ! -f "$database" ]; then
    echo "No compile database at $database: configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON."
    fail=1
else
    list=$(entries "$database" | awk -F '\t' -v a="$here/" -v b="$real/" '
        {
            f = $2
            if (index(f, a) == 1) rel = substr(f, length(a) + 1)
            else if (index(f, b) == 1) rel = substr(f, length(b) + 1)
            else next
            if (rel ~ /^(tests\/)?(model|validation)\// || rel ~ /^(filing\/documents|esign)\//) print
        }')
    # A source the database does not know would pass unchecked.
    dirs=()
    for dir in $nowidgets; do
        [ -d "$dir" ] && dirs+=("$dir")
    done
    if [ ${#dirs[@]} -gt 0 ] && missing=$(find "${dirs[@]}" -name '*.cpp' | sort | awk -v a="$here/" -v b="$real/" '
            NR == FNR { known[$0] = 1; next }
            !((a $0) in known) && !((b $0) in known)' <(printf '%s\n' "$list" | cut -f2) - | grep .); then
        printf '%s\n' "$missing" | sed "s|\$| is not in $database: re-run cmake.|"
        fail=1
    fi
    if [ -n "$list" ]; then
        printf '%s\n' "$list" | xargs -d '\n' -n 1 -P "$(nproc)" bash -c 'check_source "$1"' _ || fail=1
    fi
fi

[ $fail -eq 0 ] && echo "layer includes: ok"
exit $fail
