# Sourced by the run_*_bench.sh scripts after setting `name` (the bench program) and `here`:
# finds the built bench in BUILD_DIR ($1, default ../build) and generates its files in a
# temporary folder `dir`, removed on exit.
build=${1:-$here/../build}
bench=$build/bench/$name
[ -x "$bench" ] || { echo "build $name first: cmake --build $build --target $name" >&2; exit 1; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$bench" generate "$dir"
