# A first start on an Austrian desktop (the generated locale de_AT.UTF-8)
# speaks German, the language the game serves de_AT with. Its settings
# screen then goes once round every language the game ships and one step
# further: applied, that is the language after German in the list the log
# gives, and the preferences keep it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tour_run.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
locale -a 2>/dev/null | grep -qx de_AT.utf8 ||
  e2e_fail "the locale de_AT.UTF-8 is not generated (scripts/setup.sh generates it)"

# "id<TAB>display name" of every language file the program folder holds.
shipped_languages() {
  python3 - "$E2E_BIN/Orlimen.languages" <<'EOF'
import os, sys, zipfile
source = sys.argv[1]
if os.path.isdir(source):
    files = {n: open(os.path.join(source, n), "rb").read() for n in os.listdir(source)}
else:
    archive = zipfile.ZipFile(source)
    files = {n: archive.read(n) for n in archive.namelist()}
for name, data in sorted(files.items()):
    if not name.endswith(".language"):
        continue
    for line in data.decode("utf-8-sig").splitlines():
        key, _, value = line.partition("=")
        if key.strip() == "tLangFileNAME":
            print(name[: -len(".language")] + "\t" + value.strip())
EOF
}
mapfile -t languages < <(shipped_languages)
count=${#languages[@]}
[ "$count" -ge 2 ] || e2e_fail "only $count languages in Orlimen.languages"

e2e_make_game_dir
e2e_start_xvfb 1280 720
{
  printf 'screen 1280 720\nwait 240\nclick main 3\nwait 60\nmove settings 1\nwait 5\nshot settings-first\n'
  for ((i = 0; i <= count; i++)); do printf 'click settings 1\nwait 3\n'; done
  printf 'wait 100\nshot settings-next\nclick settings 6\nwait 100\nshot menu-next\nkey Escape\n'
} >"$E2E_TMP/tour"
E2E_LOCALE=de_AT.UTF-8 tour_run language 180 <"$E2E_TMP/tour"

log=$E2E_OUT/language.log
tour_expect_log language Language: de_AT
tour_expect_log language "Load language (de_DE):" OK

# The settings screen's order is the log's list of available languages.
mapfile -t listed < <(sed -n '/^\[AVAILABLE LANGUAGES\]$/,/^\[STARTING GAME\]$/p' "$log" |
  sed -n 's/^Language:\t\t//p')
[ "${#listed[@]}" = "$count" ] ||
  e2e_fail "the log lists ${#listed[@]} languages, Orlimen.languages holds $count"
german=-1
for i in "${!listed[@]}"; do [ "${listed[i]}" = Deutsch ] && german=$i; done
[ "$german" -ge 0 ] || e2e_fail "German is not among the listed languages"
next_name=${listed[$(((german + 1) % count))]}
next_id=
for entry in "${languages[@]}"; do
  [ "${entry#*$'\t'}" = "$next_name" ] && next_id=${entry%%$'\t'*}
done
[ -n "$next_id" ] || e2e_fail "no language file is named '$next_name'"

tour_expect_log language "Load language ($next_id):" OK
grep -qx "Language = $next_id" "${E2E_SAVE}Orlimen.prefs" ||
  e2e_fail "the preferences do not keep $next_id: $(grep '^Language' "${E2E_SAVE}Orlimen.prefs")"
e2e_log "de_AT started in German; $((count + 1)) steps through $count languages led to $next_name ($next_id)"
e2e_pass
