# Shared by ./run, ./test and ./bench. Sourced from the project's root.

# install_packages game|all
install_packages() {
  local last='$' wanted missing=() package sudo=()
  [[ $1 == game ]] && last='/^\[tests\]/'
  mapfile -t wanted < <(sed -n "1,${last}p" packages.txt | grep -E '^[a-z]')

  # Node is often installed by other means, and Debian's packages would clash with it.
  if command -v node >/dev/null && command -v npm >/dev/null; then
    mapfile -t wanted < <(printf '%s\n' "${wanted[@]}" | grep -vxE 'nodejs|npm')
  fi

  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    [[ -d build ]] || echo "This is not a Debian system. Install your system's equivalents of: ${wanted[*]}" >&2
    return
  fi
  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  ((EUID == 0)) || sudo=(sudo)
  echo "Installing: ${missing[*]}" >&2
  if ! { "${sudo[@]}" apt-get update -qq &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >&2; then
    echo "Could not install these packages; install them and try again: ${missing[*]}" >&2
    exit 1
  fi
}

# The reference socket.io client and server, against which the friends socket is tested. Building the tests runs it.
install_test_peers() {
  (cd tests/support/socketio && npm ci --prefer-offline --ignore-scripts --no-audit --no-fund --loglevel=error)
}

# build PRESET [TARGET...]
build() {
  local preset=$1 folder=build/$1
  shift
  [[ $preset == release ]] && folder=build
  # Test libraries may have been installed since the game alone was configured.
  if [[ ! -f $folder/build.ninja ]] || grep -q '^\(GTest\|benchmark\)_DIR.*NOTFOUND' "$folder/CMakeCache.txt"; then
    cmake --preset "$preset" --log-level=WARNING >&2
  fi
  cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}
