# Shared by ./play and ./check, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages play|check: installs those of the listed packages that are missing.
install_packages() {
  local package missing=() as_root=()
  while read -r package; do
    case $package in
      '' | '#'*) ;;
      '[check]') [[ $1 == check ]] || break ;;
      *) [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package") ;;
    esac
  done <"$root/scripts/packages.txt"
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: configures on first use, then builds what is out of date.
build() {
  local preset=$1
  shift
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
  cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}

# Prints every C++ file of the project, each ended by a NUL.
list_sources() {
  find "$root/src" "$root/tools" "$root/tests" \( -name '*.cpp' -o -name '*.h' \) -print0
}
