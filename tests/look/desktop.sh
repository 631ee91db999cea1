#!/usr/bin/env bash
# Runs a command as on a desktop set up one way, as its session would start the program: a
# platform theme with the font and palette a user chose there, a style, a font DPI, Xft.dpi in the
# X resources, or Qt's scale factor (scale-1.25, or a setting ending in -scale-1.25 for another
# setting so scaled). The home of x11-session.sh, new for each run, holds the theme's settings, so
# that no user's settings change what the tests see.
#   x11-session.sh desktop.sh SETTING command [args...]
#   desktop.sh --list                      the settings, one a line
# Tells the command the setting's name (KALORIKON_LOOK_SETTING) and the point size the desktop
# names (KALORIKON_LOOK_POINTS; unset where it names none), and whether its palette is dark or of
# high contrast (KALORIKON_LOOK_CONTRAST=1), where the controls must stand out by 3:1, and the
# device pixels to a logical one that Qt must take from the setting (KALORIKON_LOOK_PIXEL_RATIO).
set -euo pipefail

settings=(
    plain                       # no platform theme: Qt's own font, the Fusion style
    gtk3-8 gtk3-11 gtk3-14 gtk3-16 gtk3-20   # GNOME's settings through gtk3, Cantarell
    gtk3-dark-11                # the same with Adwaita:dark
    qt6ct-16-darker             # qt6ct: DejaVu Sans 16 and its "darker" colour scheme
    dpi-144 dpi-192             # a font DPI, which scales everything
    xft-192                     # Xft.dpi in the X resources, as a desktop sets it: Qt scales by 2
    scale-1.25 scale-1.5        # QT_SCALE_FACTOR, as set for a laptop's fine screen
    style-Windows style-Fusion  # the styles Qt itself ships
    style-Adwaita style-Adwaita-Dark style-Adwaita-HighContrast style-Adwaita-HighContrastInverse
    gtk3-14-scale-1.25          # GNOME's 14 points, scaled: between device pixels
)
if [ "${1:-}" = --list ]; then
    printf '%s\n' "${settings[@]}"
    exit 0
fi
setting=$1
shift
if [ -z "${KALORIKON_SESSION:-}" ]; then
    echo "desktop.sh: run it inside tests/support/x11-session.sh" >&2
    exit 1
fi

export KALORIKON_LOOK_SETTING=$setting
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_FONT_DPI QT_SCALE_FACTOR GTK_THEME \
    KALORIKON_LOOK_POINTS KALORIKON_LOOK_CONTRAST KALORIKON_LOOK_PIXEL_RATIO
desktop=$setting
if [[ $setting == *-scale-* ]]; then
    export QT_SCALE_FACTOR=${setting##*-scale-} KALORIKON_LOOK_PIXEL_RATIO=${setting##*-scale-}
    desktop=${setting%-scale-*}
fi

gtk3() {
    export QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=$2 KALORIKON_LOOK_POINTS=$1
    mkdir -p "$XDG_CONFIG_HOME/gtk-3.0"
    printf '[Settings]\ngtk-font-name=Cantarell %s\n' "$1" >"$XDG_CONFIG_HOME/gtk-3.0/settings.ini"
    # On Wayland GTK takes the font from GSettings instead, as GNOME keeps it there.
    if [ -n "${WAYLAND_DISPLAY:-}" ]; then
        export GSETTINGS_BACKEND=keyfile
        mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
        printf "[org/gnome/desktop/interface]\nfont-name='Cantarell %s'\n" "$1" \
            >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
    fi
}

case "$desktop" in
plain) ;;
gtk3-dark-*)
    gtk3 "${desktop#gtk3-dark-}" Adwaita:dark
    export KALORIKON_LOOK_CONTRAST=1
    ;;
gtk3-*) gtk3 "${desktop#gtk3-}" Adwaita ;;
qt6ct-16-darker)
    export QT_QPA_PLATFORMTHEME=qt6ct KALORIKON_LOOK_POINTS=16 KALORIKON_LOOK_CONTRAST=1
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<'CONF'
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion

[Fonts]
general="DejaVu Sans,16,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
fixed="DejaVu Sans Mono,16,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF
    ;;
dpi-*) export QT_FONT_DPI=${desktop#dpi-} ;;
xft-*)
    # On the X server, where every program of the session reads it; Qt takes 96 as one.
    if ! command -v xrdb >/dev/null; then
        echo "desktop.sh: $setting needs xrdb (Debian: x11-xserver-utils)" >&2
        exit 1
    fi
    printf 'Xft.dpi: %s\n' "${setting#xft-}" | xrdb -merge
    KALORIKON_LOOK_PIXEL_RATIO=$(awk "BEGIN { print ${setting#xft-} / 96 }")
    export KALORIKON_LOOK_PIXEL_RATIO
    ;;
scale-*) export QT_SCALE_FACTOR=${setting#scale-} KALORIKON_LOOK_PIXEL_RATIO=${setting#scale-} ;;
style-Adwaita-*)
    export QT_STYLE_OVERRIDE=${desktop#style-} KALORIKON_LOOK_CONTRAST=1
    ;;
style-*) export QT_STYLE_OVERRIDE=${desktop#style-} ;; # style-Breeze too, where it is there
*)
    echo "desktop.sh: unknown setting \"$setting\" (--list names them)" >&2
    exit 2
    ;;
esac
status=0
"$@" || status=$?
exit $status
