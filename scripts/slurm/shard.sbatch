#!/usr/bin/env bash
# One array task of submit.sh: shard SLURM_ARRAY_TASK_ID of the run.
#   shard.sbatch CLI LIB COMMAND N WORK [AUTO OPTIONS...]
set -euo pipefail
cli=$1 lib=$2 command=$3 shards=$4 work=$5
shift 5
# exec: Slurm's SIGTERM at a time limit then reaches gorvane-cli, which stops
# the run and saves the shard so that a resubmission continues it.
exec "$cli" auto "$command" "$lib" --shard "$SLURM_ARRAY_TASK_ID/$shards" \
  --out "$work/shard-$SLURM_ARRAY_TASK_ID.lib" "$@"
