#!/usr/bin/env bash
# Spreads one automation run over a Slurm cluster: an array of N tasks, each
# running one shard of the run into WORK/shard-I.lib, then a job that starts
# when every shard has finished, merges the shards into WORK/result.lib and
# runs the same command on it once more to settle the start node.
#
#   submit.sh [--cli PATH] LIB COMMAND N WORK [AUTO OPTIONS...] [-- SBATCH OPTIONS...]
#
# AUTO OPTIONS go to every `gorvane-cli auto` call (--moves, --nodes,
# --save-every, --settings and --set belong here). LIB is only read. A shard
# that was stopped (a time limit, a node lost) goes on from its own file when
# the same submit.sh line is run again; finished shards then end at once.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cli=${GORVANE_CLI:-$(command -v gorvane-cli || true)}
if [[ ${1:-} == --cli ]]; then cli=$2; shift 2; fi
if (($# < 4)); then
  sed -n '2,11p' "${BASH_SOURCE[0]}" >&2
  exit 2
fi
lib=$1 command=$2 shards=$3 work=$4
shift 4
auto_options=() sbatch_options=()
while (($#)); do
  if [[ $1 == -- ]]; then shift; sbatch_options=("$@"); break; fi
  auto_options+=("$1"); shift
done
[[ -x $cli ]] || { echo "submit.sh: no gorvane-cli (give --cli PATH or set GORVANE_CLI)" >&2; exit 2; }
[[ $shards =~ ^[1-9][0-9]*$ ]] || { echo "submit.sh: N must be a positive number, not '$shards'" >&2; exit 2; }
mkdir -p "$work"
cli=$(realpath "$cli") lib=$(realpath "$lib") work=$(realpath "$work")

shard_job=$(sbatch --parsable --job-name=gorvane-shard --array="0-$((shards - 1))" \
  --output="$work/shard-%a.log" "${sbatch_options[@]}" \
  "$here/shard.sbatch" "$cli" "$lib" "$command" "$shards" "$work" "${auto_options[@]}")
shard_job=${shard_job%%;*}
finish_job=$(sbatch --parsable --job-name=gorvane-finish --dependency="afterok:$shard_job" --kill-on-invalid-dep=yes \
  --output="$work/finish.log" "${sbatch_options[@]}" \
  "$here/finish.sbatch" "$cli" "$command" "$shards" "$work" "${auto_options[@]}")
echo "shards: job $shard_job, finish: job ${finish_job%%;*}; the result will be $work/result.lib"
