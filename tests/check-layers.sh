#!/usr/bin/env bash
# Include rules the layers' include paths cannot enforce on their own.
#  - model/ and validation/ hold no widget: no Qt widget header and not the
#    widget half of the message hook (BwMessages.h); questions go through
#    BwMessageHook.h, widgets are filled in the interface layer.
#  - No program source includes by a relative path that climbs out of its
#    folder ("../x.h"), nor a folder below the start-up its headers
#    ("startup/x.h").
set -u
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2
fail=0

# Qt widget headers: the QtWidgets module's classes as of Qt 5.15.
widgets='QAbstractButton|QAbstractItemView|QAbstractScrollArea|QAbstractSlider|QAbstractSpinBox|QAction|QActionGroup|QApplication|QButtonGroup|QCalendarWidget|QCheckBox|QColorDialog|QColumnView|QComboBox|QCommandLinkButton|QCompleter|QDataWidgetMapper|QDateEdit|QDateTimeEdit|QDesktopWidget|QDial|QDialog|QDialogButtonBox|QDockWidget|QDoubleSpinBox|QErrorMessage|QFileDialog|QFocusFrame|QFontComboBox|QFontDialog|QFormLayout|QFrame|QGraphics[A-Za-z]*|QGridLayout|QGroupBox|QHBoxLayout|QHeaderView|QInputDialog|QItemDelegate|QKeySequenceEdit|QLCDNumber|QLabel|QLayout|QLayoutItem|QLineEdit|QListView|QListWidget|QMainWindow|QMdiArea|QMdiSubWindow|QMenu|QMenuBar|QMessageBox|QPlainTextEdit|QProgressBar|QProgressDialog|QPushButton|QRadioButton|QRubberBand|QScrollArea|QScrollBar|QShortcut|QSizeGrip|QSlider|QSpacerItem|QSpinBox|QSplashScreen|QSplitter|QStackedLayout|QStackedWidget|QStatusBar|QStyle|QStyleOption|QStyledItemDelegate|QSystemTrayIcon|QTabBar|QTabWidget|QTableView|QTableWidget|QTextBrowser|QTextEdit|QToolBar|QToolBox|QToolButton|QToolTip|QTreeView|QTreeWidget|QUndoView|QVBoxLayout|QWhatsThis|QWidget|QWidgetAction|QWizard|QWizardPage|QtWidgets'
pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](QtWidgets/)?(${widgets})(\\.h)?[>\"]|^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]BwMessages\\.h[>\"]|^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]ui_"
for dir in model validation; do
    [ -d "$dir" ] || continue
    if hits=$(grep -rnE "$pattern" "$dir" --include='*.cpp' --include='*.h'); then
        echo "Widget header in $dir/ (the model and the rules hold no widget):"
        echo "$hits"
        fail=1
    fi
done

program="libs app model validation workspace wizards filing autofill printing planning startup"
for dir in $program; do
    [ -d "$dir" ] || continue
    if hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*\.\./' "$dir" --include='*.cpp' --include='*.h'); then
        echo "Relative include climbing out of its folder:"
        echo "$hits"
        fail=1
    fi
done
below="libs app model validation workspace wizards filing autofill printing planning"
for dir in $below; do
    [ -d "$dir" ] || continue
    if hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"startup/' "$dir" --include='*.cpp' --include='*.h'); then
        echo "$dir/ includes a start-up header:"
        echo "$hits"
        fail=1
    fi
done
[ $fail -eq 0 ] && echo "layer includes: ok"
exit $fail
