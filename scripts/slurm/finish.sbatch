#!/usr/bin/env bash
# The last job of submit.sh: merges the shards in their order and settles the
# start node with one more run of the command, which skips every child a
# shard finished.
#   finish.sbatch CLI COMMAND N WORK [AUTO OPTIONS...]
set -euo pipefail
cli=$1 command=$2 shards=$3 work=$4
shift 4
parts=()
for ((i = 0; i < shards; i++)); do parts+=("$work/shard-$i.lib"); done
"$cli" lib merge "$work/result.lib" "${parts[@]}"
exec "$cli" auto "$command" "$work/result.lib" "$@"
