#!/usr/bin/env bash
# The three programs as a pupil sees them: on an X server of their own (Xvfb,
# 1280 x 1024) under a window manager (openbox). Each window's title-bar hints,
# border, size and place are read from outside with xprop and xwininfo and
# compared with the windows' own numbers; xdotool drives the trainer to its
# truth-table window for ten, two and one variables, and Korventa to Test 1 in
# both variants, words typed into its answer box, and to Test 2.
#
#   desktop_test.sh BUILD_DIR SCREENSHOT_TOOL
#
# With SCREENSHOT_DIR set, a PNG of the screen is written there at each step.
# Every process the test starts is ended by its id before it returns.
set -u

build="$(cd "$1" && pwd)"
screenshot_tool="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
screen_width=1280
screen_height=1024

passed=0
failed=0
pids=()
work="$(mktemp -d)"

# running PID: the process is there and has not ended (an ended child stays
# a zombie until it is waited for, and keeps its id till then).
running() {
    [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}

# stop PID: ends one process this test started, waits for it and forgets it.
stop() {
    local tries keep=() pid
    kill "$1" 2>/dev/null
    for ((tries = 0; tries < 50; tries++)); do
        running "$1" || break
        sleep 0.1
    done
    running "$1" && kill -9 "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    for pid in "${pids[@]}"; do
        [ "$pid" != "$1" ] && keep+=("$pid")
    done
    pids=("${keep[@]}")
}

# The last started is ended first: the programs, then openbox, then Xvfb.
stop_all() {
    while ((${#pids[@]} > 0)); do
        stop "${pids[${#pids[@]} - 1]}"
    done
}

finish() {
    stop_all
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM HUP

ok() {
    passed=$((passed + 1))
    echo "ok - $1"
}

not_ok() {
    failed=$((failed + 1))
    echo "not ok - $1"
}

# expect WHAT ACTUAL EXPECTED
expect() {
    if [ "$2" = "$3" ]; then ok "$1: $2"; else not_ok "$1: $2, expected $3"; fi
}

# expect_that WHAT COMMAND...
expect_that() {
    local what="$1"
    shift
    if "$@"; then ok "$what"; else not_ok "$what"; fi
}

for tool in Xvfb setxkbmap openbox xprop xwininfo xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "desktop test: $tool is missing (scripts/setup.sh installs xvfb, openbox, x11-utils, xdotool)" >&2
        exit 1
    fi
done

# In the sanitizer build: the X keyboard library that Qt loads on X hands
# strndup a name without a terminating zero (strndup reads no further than
# it is told), which strict string checks report at start; everything else
# stays as the test run sets it. The programs are ended by a signal, so no
# leak check runs at their end.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

# --- the X server and the window manager -----------------------------------

start() { # start LOG COMMAND...: runs in the background, remembers the id
    local log="$1"
    shift
    "$@" >>"$work/$log" 2>&1 &
    pids+=("$!")
}

# Xvfb picks a free display itself and writes its number once it is ready.
start xvfb.log Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
    3>"$work/display"
display=""
for ((i = 0; i < 200; i++)); do
    read -r display <"$work/display" 2>/dev/null
    [ -n "$display" ] && break
    sleep 0.1
done
if [ -z "$display" ]; then
    echo "desktop test: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"
echo "# X server on $DISPLAY"

mkdir -m 700 "$work/runtime" "$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
start openbox.log env XDG_CONFIG_HOME="$work/config" openbox --sm-disable
for ((i = 0; i < 100; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
expect_that "openbox manages the screen" \
    bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

shot() {
    [ -n "${SCREENSHOT_DIR:-}" ] || return 0
    mkdir -p "$SCREENSHOT_DIR"
    QT_QPA_PLATFORM=xcb "$screenshot_tool" "$SCREENSHOT_DIR/desktop-$1.png" >/dev/null 2>&1 ||
        echo "# no screenshot $1"
}

# --- reading a window from outside -----------------------------------------

# find_window PID TITLE [TENTHS]: the id of the program's mapped window of that
# title, waiting up to TENTHS tenths of a second (15 s unless given).
find_window() {
    local i id
    for ((i = 0; i < ${3:-150}; i++)); do
        id="$(xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n 1)"
        if [ -n "$id" ]; then
            settle "$id"
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# gone WINDOW: waits until the window is no longer on the screen.
gone() {
    local i
    for ((i = 0; i < 100; i++)); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.1
    done
    return 1
}

# The window's place and size, its frame and its hints, as shell variables:
# x y w h (the window itself), left right top bottom (the frame), outer_x
# outer_y outer_w outer_h, min_size max_size, buttons, type.
read_window() {
    local info extents hints motif flags functions
    info="$(xwininfo -id "$1")"
    x="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")"
    y="$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")"
    w="$(sed -n 's/^ *Width: *//p' <<<"$info")"
    h="$(sed -n 's/^ *Height: *//p' <<<"$info")"
    extents="$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')"
    IFS=', ' read -r left right top bottom <<<"${extents:-0, 0, 0, 0}"
    outer_x=$((x - left))
    outer_y=$((y - top))
    outer_w=$((w + left + right))
    outer_h=$((h + top + bottom))
    hints="$(xprop -id "$1" WM_NORMAL_HINTS)"
    min_size="$(sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")"
    max_size="$(sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1x\2/p' <<<"$hints")"
    type="$(xprop -id "$1" _NET_WM_WINDOW_TYPE | sed -n 's/.*= _NET_WM_WINDOW_TYPE_//p')"
    # The title-bar buttons the window asks for in its Motif hints: without
    # the functions flag every function is allowed; with the "all" bit the
    # bits listed are the ones taken away.
    motif="$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= //p')"
    IFS=', ' read -r flags functions _ <<<"${motif:-0x0, 0x0, 0x0}"
    buttons=""
    local bit name allowed
    for bit in 32:close 8:minimise 16:maximise; do
        name="${bit#*:}"
        bit="${bit%%:*}"
        if ((!(flags & 1))); then
            allowed=1
        elif ((functions & 1)); then
            allowed=$((!(functions & bit)))
        else
            allowed=$(((functions & bit) != 0))
        fi
        if ((allowed)); then buttons="${buttons:+$buttons }$name"; fi
    done
    buttons="${buttons:-none}"
    actions="$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed -n 's/.*= //p')"
}

# settle WINDOW: waits until the window manager has framed the window and its
# place stays the same between two looks.
settle() {
    local i before="" now
    for ((i = 0; i < 50; i++)); do
        now="$(xwininfo -id "$1" 2>/dev/null | grep -E 'Absolute|Width|Height' | tr -d ' \n')"
        now="$now$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)"
        if [ -n "$before" ] && [ "$now" = "$before" ] && [[ "$now" == *"= "* ]]; then
            return 0
        fi
        before="$now"
        sleep 0.1
    done
}

centred_x() { echo $(((screen_width - outer_w) / 2)); }
centred_y() { echo $(((screen_height - outer_h) / 2)); }
on_screen() {
    ((outer_x >= 0 && outer_y >= 0 && outer_x + outer_w <= screen_width &&
        outer_y + outer_h <= screen_height))
}
fixed() { [ -n "$min_size" ] && [ "$min_size" = "$max_size" ]; }
sizeable() { [ -z "$min_size" ] || [ -z "$max_size" ] || [ "$min_size" != "$max_size" ]; }
offers() { [[ ", $actions, " == *", _NET_WM_ACTION_$1,"* ]]; }

# check_window NAME BUTTONS fixed|sizeable: the hints every window shows.
check_window() {
    expect "$1: title-bar buttons asked for" "$buttons" "$2"
    expect "$1: window type" "$type" NORMAL
    if [ "$3" = fixed ]; then
        expect_that "$1: fixed border (minimum $min_size = maximum $max_size)" fixed
        expect_that "$1: the window manager offers no resizing" eval '! offers RESIZE'
        expect_that "$1: the window manager offers no maximising" eval '! offers MAXIMIZE_HORZ'
    else
        expect_that "$1: sizeable border (minimum ${min_size:-none}, maximum ${max_size:-none})" \
            sizeable
    fi
    expect_that "$1: on the screen ($outer_w x $outer_h at $outer_x, $outer_y)" on_screen
    # What openbox does with hints it does not follow, for the record.
    if [[ "$2" != *minimise* ]] && offers MINIMIZE; then
        echo "# $1: openbox offers minimising although the window asks for no minimise button"
    fi
    if [[ "$2" != *close* ]] && offers CLOSE; then
        echo "# $1: openbox offers closing although the window asks for no close box"
    fi
}

# click WINDOW X Y: a left click at a place of the window.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# press KEY: once the program's window has the focus.
press_in() {
    local i
    for ((i = 0; i < 30; i++)); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && break
        xdotool windowactivate "$1" 2>/dev/null
        sleep 0.1
    done
    xdotool key "$2"
}

run_program() { # run_program FOLDER EXECUTABLE: started in its working folder
    (cd "$1" && QT_QPA_PLATFORM=xcb exec "$2") >>"$work/programs.log" 2>&1 &
    pids+=("$!")
    program_pid="$!"
}

end_program() {
    stop "$program_pid"
}

# --- Veritabula -------------------------------------------------------------

trainer="$work/Veritabula"
mkdir "$trainer"
cp "$build/Veritabula/"*.jpg "$trainer/"
# Nothing listens on the port: the trainer works offline, as it does silently.
printf 'ip=127.0.0.1\nport=9\n' >"$trainer/IP.ini"

start_trainer() {
    run_program "$trainer" "$build/Veritabula/Veritabula"
    trainer_pid="$program_pid"
    warned=""
    menu_window="$(find_window "$trainer_pid" 'Главное меню')" || return 1
    read_window "$menu_window"
    menu_bar=$((h - 292))
}

# open_expression_window: "Заполнение таблицы истинности", then typing on.
open_expression_window() {
    # A click that arrives while the window manager is still moving the focus
    # back from a closed window can be lost: try again before giving up.
    local try
    for try in 1 2 3; do
        click "$menu_window" 152 $((menu_bar + 220))
        expression_window="$(find_window "$trainer_pid" 'Построение таблицы истинности' 50)" &&
            break
    done
    [ -n "$expression_window" ] || return 1
    read_window "$expression_window"
    click "$expression_window" 309 $((menu_bar + 164)) # "Активировать ввод с клавиатуры"
}

# exercise TEXT NAME: keys the expression, presses "Начать" and reads the
# truth-table window; leaves its variables for the checks.
exercise() {
    expression_window="$(find_window "$trainer_pid" 'Построение таблицы истинности')" || return 1
    click "$expression_window" 250 $((menu_bar + 31))
    xdotool type --delay 15 -- "$1"
    click "$expression_window" 250 $((menu_bar + 356))
    local warning
    if [ -z "$warned" ] && warning="$(find_window "$trainer_pid" 'Предупреждение')"; then
        warned=1
        press_in "$warning" Return
    fi
    table_window="$(find_window "$trainer_pid" 'Таблица Истинности')" || return 1
    read_window "$table_window"
    IFS=x read -r max_w max_h <<<"$max_size"
    max_outer="$((max_w + left + right))x$((max_h + top + bottom))"
    shot "veritabula-table-$2"
}

back_from_table() {
    click "$table_window" 20 $((menu_bar / 2)) # "Назад"
    gone "$table_window"
}

# check_table NAME: on the screen and centred, whatever its size.
check_table() {
    check_window "truth table, $1" "close minimise" sizeable
    expect "truth table, $1: centred" "$outer_x,$outer_y" "$(centred_x),$(centred_y)"
}

# The first run: the main menu, the theory and authors' pages, the expression
# window, and the truth table for two variables at the first showing of the
# run, again, and for one variable.
if start_trainer; then
    check_window "main menu" close fixed
    expect "main menu: client area" "${w}x$((h - menu_bar))" 297x292
    expect "main menu: centred" "$outer_x,$outer_y" "$(centred_x),$(centred_y)"
    shot veritabula-main-menu

    click "$menu_window" 152 $((menu_bar + 260)) # "Теория"
    if theory_window="$(find_window "$trainer_pid" 'Теория')"; then
        read_window "$theory_window"
        check_window "theory page" none fixed
        expect "theory page: client area" "${w}x$((h - menu_bar))" 621x399
        expect "theory page: centred" "$outer_x,$outer_y" "$(centred_x),$(centred_y)"
        shot veritabula-theory
        click "$theory_window" 20 $((menu_bar / 2)) # "Назад"
        gone "$theory_window"
    else
        not_ok "the theory page opens"
    fi

    menu_window="$(find_window "$trainer_pid" 'Главное меню')"
    click "$menu_window" 30 $((menu_bar / 2)) # "О программе"
    if authors_window="$(find_window "$trainer_pid" 'О разработчиках')"; then
        read_window "$authors_window"
        check_window "authors' page" "close minimise" fixed
        expect "authors' page: size" "${w}x${h}" 709x457
        expect "authors' page: outer top-left" "$outer_x,$outer_y" 106,142
        shot veritabula-authors
        # It lies over the main menu: closed by the window manager, it hides.
        press_in "$authors_window" alt+F4
        gone "$authors_window"
    else
        not_ok "the authors' page opens"
    fi

    if open_expression_window; then
        check_window "expression window" "close minimise" fixed
        expect "expression window: client area" "${w}x$((h - menu_bar))" 505x407
        expect "expression window: centred" "$outer_x,$outer_y" "$(centred_x),$(centred_y)"
        shot veritabula-expression
    else
        not_ok "the expression window opens"
    fi

    # Two variables at the first showing of the run, when the window manager
    # has never framed the window: the group sets the width, m = 393, client
    # width m + 20; limits m + 47 and 24 x 5 + 40 + 150 + 95.
    if exercise 'A*B' two-variables; then
        check_table "A*B"
        expect "truth table, A*B: client width" "$w" 413
        expect "truth table, A*B: size limits" "$max_outer" 440x405
        ab_place="$outer_x,$outer_y,$outer_w,$outer_h"
        back_from_table
    else
        not_ok "the truth-table window opens for A*B"
    fi

    # Shown again after a hide, the same table comes back to the very same
    # place: no jump by the height of the title bar.
    if exercise 'A*B' two-variables-again; then
        expect "truth table, A*B again: same place and size" \
            "$outer_x,$outer_y,$outer_w,$outer_h" "${ab_place:-}"
        back_from_table
    else
        not_ok "the truth-table window opens again for A*B"
    fi

    # One variable, ¬A keyed in its written form: limits 440 and 24 x 3 + 285.
    if exercise '-A' one-variable; then
        check_table "1 variable"
        expect "truth table, 1 variable: client width" "$w" 413
        expect "truth table, 1 variable: size limits" "$max_outer" 440x357
        # "Проверить" on the empty grid: the group sits under the grid, its
        # top 180 pixels above the bottom of the client area.
        click "$table_window" 326 $((h - 60))
        if result="$(find_window "$trainer_pid" 'Результат')"; then
            ok "truth table, 1 variable: the check shows its result"
            press_in "$result" Return
            gone "$result"
            sleep 0.2
            shot veritabula-table-checked
        else
            not_ok "truth table, 1 variable: the check shows its result"
        fi
    else
        not_ok "the truth-table window opens for 1 variable"
    fi
else
    not_ok "Veritabula shows its main menu"
fi
end_program

# The second run: ten variables at the first showing. The show step's width,
# 5956 pixels, is far wider than the screen: the window takes the screen's
# width and the grid scrolls. Then six and four variables.
if start_trainer && open_expression_window; then
    if exercise 'A*B*C*D*E*F*G*H*I*J' ten-variables; then
        check_table "10 variables"
        expect "truth table, 10 variables: outer width" "$outer_w" "$screen_width"
        expect "truth table, 10 variables: size limits held to the screen" "$max_outer" \
            "${screen_width}x${screen_height}"
        back_from_table
    else
        not_ok "the truth-table window opens for 10 variables"
    fi
    if exercise 'A*B*C*D*E*F' six-variables; then
        check_table "6 variables"
        back_from_table
    else
        not_ok "the truth-table window opens for 6 variables"
    fi
    if exercise 'A*B+C*D' four-variables; then
        check_table "4 variables"
    else
        not_ok "the truth-table window opens for 4 variables"
    fi
else
    not_ok "Veritabula starts again"
fi
end_program

# --- Figurinex --------------------------------------------------------------

run_program "$build/Figurinex" "$build/Figurinex/Figurinex"
figure_pid="$program_pid"
if quiz_window="$(find_window "$figure_pid" Figurinex)"; then
    read_window "$quiz_window"
    check_window "Figurinex" "close minimise maximise" sizeable
    expect "Figurinex: client area" "${w}x${h}" 758x558
    # Eleven presses of "Слово" end the round.
    for ((i = 0; i < 11; i++)); do
        click "$quiz_window" 684 204
        sleep 0.05
    done
    sleep 0.3
    shot figurinex-end-of-round
    click "$quiz_window" 684 332 # "Справка"
    if help_window="$(find_window "$figure_pid" 'Справка')"; then
        read_window "$help_window"
        expect "Figurinex help: client area" "${w}x${h}" 694x474
        expect_that "Figurinex help: on the screen" on_screen
        shot figurinex-help
        press_in "$help_window" alt+F4
        gone "$help_window"
    else
        not_ok "Figurinex opens its help window"
    fi
    click "$quiz_window" 684 396 # "Авторы"
    if authors_window="$(find_window "$figure_pid" 'Авторы')"; then
        read_window "$authors_window"
        expect "Figurinex authors: client area" "${w}x${h}" 697x384
        expect "Figurinex authors: client area's top-left" "$x,$y" 179,198
        shot figurinex-authors
    else
        not_ok "Figurinex opens its authors window"
    fi
else
    not_ok "Figurinex shows its window"
fi
end_program

# --- Korventa ---------------------------------------------------------------

korventa="$work/Korventa"
mkdir "$korventa"

# answer_hint: the start of a test shows its hint; it is answered, and the
# answer box, where there is one, takes the typing.
answer_hint() {
    local hint
    hint="$(find_window "$flag_pid" 'Подсказка' 50)" || return 1
    press_in "$hint" Return
    gone "$hint"
    click "$flags_window" 160 $((flag_menu + 432)) # Text1
    xdotool key End shift+Home BackSpace
}

# Korventa's words are typed on a Russian layout: xdotool types a letter
# that the layout lacks through a key it binds for a moment, and a program
# that reads the changed keyboard map a moment late takes another letter or
# none.
setxkbmap -layout ru
run_program "$korventa" "$build/Korventa/Korventa"
flag_pid="$program_pid"
if flags_window="$(find_window "$flag_pid" 'Флажки')"; then
    read_window "$flags_window"
    check_window "Korventa" "close minimise maximise" fixed
    flag_menu=$((h - 465))
    expect "Korventa: client area" "${w}x$((h - flag_menu))" 768x465
    expect "Korventa: client area's top-left" "$x,$((y + flag_menu))" 146,128
    shot korventa
    press_in "$flags_window" F1
    if help_window="$(find_window "$flag_pid" 'Помощь')"; then
        read_window "$help_window"
        check_window "Korventa help" "close minimise maximise" fixed
        expect "Korventa help: client area" "${w}x${h}" 368x225
        shot korventa-help
        press_in "$help_window" alt+F4
        gone "$help_window"
    else
        not_ok "Korventa opens its help window with F1"
    fi

    # Test 1 in both variants, with words of capitals in the answer box, then
    # Test 2.
    press_in "$flags_window" F2
    if answer_hint; then
        xdotool type --delay 30 'ФАЙЛ'
        sleep 0.3
        shot korventa-test1-variant-i
    else
        not_ok "Korventa starts Test 1, variant I, with F2"
    fi
    # "Начать Тест №1 Вариант II", the second item of "Файл", has no key.
    click "$flags_window" 25 $((flag_menu / 2))
    sleep 0.3
    xdotool key Down Down Return
    if answer_hint; then
        xdotool type --delay 30 'ЁЖ ЙЦ'
        sleep 0.3
        shot korventa-test1-variant-ii
    else
        not_ok "Korventa starts Test 1, variant II, from its menu"
    fi
    press_in "$flags_window" F3
    if answer_hint; then
        click "$flags_window" 392 $((flag_menu + 56)) # the flag Д
        sleep 0.3
        shot korventa-test2
    else
        not_ok "Korventa starts Test 2 with F3"
    fi
else
    not_ok "Korventa shows its window"
fi
end_program

stop_all
if ((failed > 0)) && [ -s "$work/programs.log" ]; then
    echo "# what the programs printed:"
    sed 's/^/#   /' "$work/programs.log"
fi
echo "desktop: $passed passed, $failed failed"
((failed == 0))
