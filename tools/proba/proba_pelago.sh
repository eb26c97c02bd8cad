#!/usr/bin/env bash
# A scripted trial of Pelago and Tarvo2 on a survey of 1,000,000 points, driven through the
# menus and dialogs with xdotool on a virtual display, each step timed (CPU of the process, wall
# time until the program is calm, peak memory, load) and photographed.
#
#   tools/proba/proba_pelago.sh <folder with Release Pelago and Tarvo2> <output folder>
#
# The program folder is a Release build's bin/ (Pelago, Tarvo2 and Dane/ beside them):
#   cmake -S . -B build-prog -G Ninja -DCMAKE_BUILD_TYPE=Release -DDROGI_SANITIZE=OFF -DDROGI_BENCH=OFF
#   ninja -C build-prog Pelago Tarvo2 dane_files foldery_programu
#   tools/proba/proba_pelago.sh build-prog/bin /tmp/proba1
# Environment: DISP (the X display, default :71), CORES (the cores the programs run on, default
# 6,7). Needs Xvfb, xdotool, ImageMagick's import and python3 with ezdxf. The programs run from
# a copy of the program folder inside the output folder, so their settings start fresh each run
# and the user's own settings are never touched. The result is <output>/summary.md, with the
# screenshots in <output>/shots/ (look at them: each shows what its step left on the screen).
set -u

if [ $# -ne 2 ]; then
  sed -n '2,17p' "$0"
  exit 2
fi
PROG=$(cd "$1" && pwd)
OUT=$(mkdir -p "$2" && cd "$2" && pwd)
DISP=${DISP:-:71}
CORES=${CORES:-6,7}
HERE=$(cd "$(dirname "$0")" && pwd)
PY="/usr/bin/python3 $HERE/proba.py"
W=1600
H=1000

for f in Pelago Tarvo2 Dane; do
  [ -e "$PROG/$f" ] || { echo "no $PROG/$f"; exit 2; }
done
for t in Xvfb xdotool import; do
  command -v "$t" >/dev/null || { echo "$t is not installed"; exit 2; }
done

rm -rf "$OUT/prog" "$OUT/home" "$OUT/shots" "$OUT/modele"
mkdir -p "$OUT/prog" "$OUT/home/.config" "$OUT/shots" "$OUT/modele"
: >"$OUT/steps.tsv"
: >"$OUT/notes.txt"
: >"$OUT/info.txt"
# the program folder copied: Dane/ is written with the settings of this run only
for f in Pelago Tarvo2 Dane Przyklady KatTest IPdfs IPdfsNMT PrzykladyNMT Pokaz; do
  [ -e "$PROG/$f" ] && cp -a "$PROG/$f" "$OUT/prog/"
done
mkdir -p "$OUT/prog/Pokaz"
export HOME="$OUT/home" XDG_CONFIG_HOME="$OUT/home/.config"
export DISPLAY="$DISP"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

SURVEY="$OUT/pomiar_1m.txt"
MODEL="$OUT/modele/pomiar_1m.mtp"
MODEL2="$OUT/modele/pomiar_1m_po_odczycie.mtp"

info() { echo "$1=$2" >>"$OUT/info.txt"; }
note() { echo "- $*" >>"$OUT/notes.txt"; echo "NOTE: $*"; }

info date "$(date -u '+%Y-%m-%d %H:%M UTC')"
info programs "$PROG"
info commit "$(git -C "$PROG" rev-parse --short HEAD 2>/dev/null || echo '-')"
info cores "$CORES of $(nproc)"
info display "$DISP ${W}x${H}x24"

echo "writing the survey..."
taskset -c "$CORES" $PY survey "$SURVEY" || exit 1
info survey "$SURVEY, $(wc -l <"$SURVEY") points, $(( $(stat -c %s "$SURVEY") / 1000000 )) MB"

XPID=
PID=
cleanup() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
}
trap cleanup EXIT

taskset -c "$CORES" Xvfb "$DISP" -screen 0 "${W}x${H}x24" -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
XPID=$!
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# ---- measuring ------------------------------------------------------------------------------

# the CPU ticks of the process: utime + stime (all threads) + cutime + cstime
cpu() {
  local s
  s=$(<"/proc/$PID/stat")
  s=${s##*) }
  set -- $s
  echo $(( ${12} + ${13} + ${14} + ${15} ))
}

NSHOT=0
# the file of the next screenshot: its number and the step's name in plain letters
plik_zdjecia() {
  printf 'shots/%02d_%s.png' "$((NSHOT + 1))" "$(echo "$1" | iconv -f utf-8 -t ascii//TRANSLIT | tr -cs 'A-Za-z0-9' '_' | sed 's/_$//')"
}
shot() {
  local f
  f=$(plik_zdjecia "$1")
  NSHOT=$((NSHOT + 1))
  import -window root "$OUT/$f"
  echo "$f"
}

# step NAME COMMAND...: runs the command (the action), waits for the calm, photographs
step() {
  local name=$1 c0 t0 f
  shift
  c0=$(cpu)
  t0=$(date +%s.%N)
  "$@"
  f=$(plik_zdjecia "$name")
  taskset -c "$CORES" $PY calm "$PID" "$t0" "$c0" "$name" "$f" "$OUT/steps.tsv"
  shot "$name" >/dev/null
}

# waits for the calm without a row (the way to a dialog, a menu opening)
settle() {
  taskset -c "$CORES" $PY calm "$PID" "$(date +%s.%N)" "$(cpu)" "-" "-" /dev/null >/dev/null
}

alive() { kill -0 "$PID" 2>/dev/null; }

# ---- driving --------------------------------------------------------------------------------

key() { xdotool key --delay 60 "$@"; sleep 0.15; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.2; }
# a visible window whose name matches the pattern, waited for up to 20 s
window() {
  local w
  for _ in $(seq 200); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}
gone() {
  for _ in $(seq 600); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# The places clicked on the 1600x1000 screen (the default Qt style and fonts of this machine):
# the menu titles, the tool buttons, the command line, the message pane and the plan. Menu items
# are reached with the arrow keys from their menu's title, dialog buttons from the dialog's own
# geometry. The screenshots show where something went elsewhere.
P_PLIKI="22 8"
P_TEREN="173 8"
P_NOWY="29 33"
P_OTWORZ="84 33"
P_WSZYSTKO="1112 33"
P_POLECENIE="691 958"
P_KOMUNIKATY="346 921"
P_PLAN_X=800
P_PLAN_Y=484
T_PLIKI="22 8"
T_PLAN="24 119"
T_NMT="377 62"

# menu TITLE_POSITION KEYS...: opens the menu and walks to its item (Enter is the caller's)
menu() {
  local x=$1 y=$2
  shift 2
  click "$x" "$y"
  sleep 0.3
  for k in "$@"; do key "$k"; done
}

# the newest lines of Pelago's message pane, copied through the clipboard as a user would
komunikat() {
  alive || return 0
  click $P_KOMUNIKATY
  key ctrl+a ctrl+c
  taskset -c "$CORES" $PY clipboard | head -2 | tr '\n' ' ' | sed 's/ *$//'
  click $P_KOMUNIKATY                       # the selection cleared, the focus back
  click $P_POLECENIE
}
# adds the message to the last row of the table
z_komunikatem() {
  local m
  m=$(komunikat)
  echo "  message: $m"
  sed -i '$ s/$/\t'"$(printf '%s' "$m" | sed 's/[\/&]/\\&/g')"'/' "$OUT/steps.tsv"
}

# a file dialog: the path typed into its name field and confirmed (the confirmation is the step)
typ_sciezki() {
  window "$1" >/dev/null || { note "no window \"$1\" appeared"; return 1; }
  sleep 0.3
  xdotool type --delay 15 "$2"
  sleep 0.4
}

# start NAME PROGRAM: the program started; the step lasts until it is calm
start() {
  local name=$1 t0 f
  t0=$(date +%s.%N)
  taskset -c "$CORES" "$OUT/prog/$2" >>"$OUT/$2.log" 2>&1 &
  PID=$!
  sleep 0.2
  f=$(plik_zdjecia "$name")
  taskset -c "$CORES" $PY calm "$PID" "$t0" 0 "$name" "$f" "$OUT/steps.tsv"
  shot "$name" >/dev/null
}

# koniec NAME: Pliki > Koniec (the last item); "Nie" to a question about saving; killed when it
# does not end within a minute
koniec() {
  local name=$1 c0 t0 w
  menu $2 $3 Up
  c0=$(cpu)
  t0=$(date +%s.%N)
  key Return
  for _ in $(seq 30); do alive || break; sleep 0.1; done
  if alive && w=$(xdotool search --onlyvisible --name 'Pytanie' 2>/dev/null | tail -1) && [ -n "$w" ]; then
    note "$name: the program asked before it ended ($(xdotool getwindowname "$w")); answered \"Nie\" ($(shot pytanie))"
    key Tab
    key space
  fi
  for _ in $(seq 600); do alive || break; sleep 0.1; done
  if alive; then
    note "$name: the program did not end within a minute ($(shot nie_konczy)); killed"
    kill "$PID"
    sleep 1
  else
    awk -v n="$name" -v t0="$t0" -v t1="$(date +%s.%N)" -v l="$(cut -d' ' -f1 /proc/loadavg)" \
      'BEGIN { printf "%s\t-\t%.2f\t-\t-\t%s\t-\n", n, t1 - t0, l }' >>"$OUT/steps.tsv"
  fi
  PID=
}

# ---- Pelago: import, generation, save, new, open, DXF, views --------------------------------

echo "Pelago..."
start "Pelago start" Pelago

# import through "Wczytaj XYZ TEREN": the dialog, "Wskaż plik", the file, "Test", "Wprowadź dane"
menu $P_TEREN Down
key Return
DLG=$(window 'Wczytaj dane TEREN') || note "the import dialog did not open"
settle
key space                                   # "Wskaż plik *.txt lub *.dxf" has the focus
typ_sciezki 'Otwórz' "$SURVEY"
step "import: file chosen (preview, counts)" key Return
eval "$(xdotool getwindowgeometry --shell "$DLG")"
step "import: Test" click $((X + WIDTH - 60)) $((Y + 167))
step "import: Wprowadź dane" click $((X + 260)) $((Y + HEIGHT - 23))
z_komunikatem

menu $P_TEREN Up                            # "Generuj TEREN", the menu's last item
step "Generuj TEREN" key Return
z_komunikatem

menu $P_PLIKI Down Down Down Down Down      # "Zapisz jako .."
key Return
typ_sciezki 'Zapisz' "$MODEL"
step "Zapisz jako" key Return
z_komunikatem
info model "$MODEL"

step "Nowy" click $P_NOWY

click $P_OTWORZ
typ_sciezki 'Odczyt' "$MODEL"
step "Otwórz" key Return
z_komunikatem

touch "$OUT/.przed_dxf"
sleep 1
menu $P_PLIKI Down Down Down Down Down Down Down Down   # "Eksport plan do *.dxf"
step "EKSP (Eksport plan do *.dxf)" key Return
z_komunikatem
PLAN_DXF=$(find "$OUT" -name '*.dxf' -newer "$OUT/.przed_dxf" | head -1)
info dxf_plan "$PLAN_DXF"

touch "$OUT/.przed_dxf"
sleep 1
click $P_POLECENIE
xdotool type --delay 30 ZTDXF
step "ZTDXF (triangles to DXF)" key Return
z_komunikatem
TRI_DXF=$(find "$OUT" -name '*.dxf' -newer "$OUT/.przed_dxf" | head -1)
info dxf_tri "$TRI_DXF"

step "Wszystko" click $P_WSZYSTKO
xdotool mousemove $P_PLAN_X $P_PLAN_Y
sleep 0.3
step "wheel: 1 step in at zoom all" xdotool click 4
step "wheel: burst of 16 steps in" xdotool click --repeat 16 --delay 15 4
# 0.9 of the scale a step: 22 steps in show about a tenth of each side, 1 % of the area
step "wheel: 5 steps more (about 1 % of the area in view)" xdotool click --repeat 5 --delay 15 4
step "wheel: 1 step out" xdotool click 5
step "Wszystko again" click $P_WSZYSTKO
pan() {
  xdotool mousemove $P_PLAN_X $P_PLAN_Y mousedown 2
  for i in $(seq 1 10); do
    xdotool mousemove $((P_PLAN_X + 20 * i)) $((P_PLAN_Y + 10 * i))
    sleep 0.05
  done
  xdotool mouseup 2
}
step "pan with the middle button at zoom all" pan
koniec "quit (Pliki > Koniec)" $P_PLIKI

# ---- Pelago again: the open in a fresh process ---------------------------------------------

start "Pelago start (fresh process)" Pelago
click $P_OTWORZ
typ_sciezki 'Odczyt' "$MODEL"
step "Otwórz (fresh process)" key Return
z_komunikatem
info open_fresh_peak "$(tail -1 "$OUT/steps.tsv" | cut -f4)"
# saved again to compare the counts the open gave
menu $P_PLIKI Down Down Down Down Down
key Return
typ_sciezki 'Zapisz' "$MODEL2"
step "Zapisz jako (after the fresh open)" key Return
z_komunikatem
info model_after_open "$MODEL2"
koniec "quit (fresh process)" $P_PLIKI

# ---- Tarvo2: "Wczytaj NMT z pliku" of the saved model ---------------------------------------

echo "Tarvo2..."
start "Tarvo2 start" Tarvo2
click $T_PLAN                               # the plan page: the NMT window belongs to it
settle
click $T_NMT
NMTW=$(window '^NMT$') || note "Tarvo2's NMT window did not open"
settle
key space                                   # "Wczytaj  NMT z pliku ...." has the focus
typ_sciezki 'Otwórz' "$MODEL"
step "Tarvo2: Wczytaj NMT z pliku" key Return
if [ -n "${NMTW:-}" ]; then
  eval "$(xdotool getwindowgeometry --shell "$NMTW")"
  click $((X + WIDTH - 170)) $((Y + 21))    # "Zamknij"
  settle
  shot "Tarvo2 plan with the model" >/dev/null
fi
koniec "Tarvo2 quit" $T_PLIKI

echo "reading the DXF files back..."
CZYT=()
for k in plan tri; do
  v=$([ $k = plan ] && echo "${PLAN_DXF:-}" || echo "${TRI_DXF:-}")
  [ -n "$v" ] || continue
  taskset -c "$CORES" $PY dxf "$v" "$OUT/dxf_$k.json" &
  CZYT+=($!)
done
[ ${#CZYT[@]} -gt 0 ] && wait "${CZYT[@]}"
taskset -c "$CORES" $PY summary "$OUT"
echo "summary: $OUT/summary.md"
