#!/usr/bin/env python3
"""scripts/slurm/submit.sh end to end through a real single-node Slurm on this
machine: the sharded run's result equals one unsharded run.

Needs root. Installs the Debian packages slurm-wlm and munge with apt-get when
they are missing, starts munged, slurmctld and slurmd on a configuration and
socket of their own in a temporary folder (ports 16817 and 16818), submits,
waits, compares, and stops every daemon it started.
Usage: local_slurm.py GORVANE_CLI     (exit 77: skipped, not root)"""
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "cli"))
from opening_library import write_library  # noqa: E402

SUBMIT = os.path.join(HERE, "..", "..", "..", "scripts", "slurm", "submit.sh")
COMMAND, SHARDS = "ScanDefend", 3
AUTO_OPTIONS = ["--moves", "h8", "--nodes", "1000", "--set", "UsingSPResult=0"]
WAIT_SECONDS = 600

SLURM_CONF = """\
ClusterName=gorvanetest
SlurmctldHost={host}
SlurmUser=root
SlurmdUser=root
SlurmctldPort=16817
SlurmdPort=16818
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket={dir}/munge.socket
StateSaveLocation={dir}/slurmctld
SlurmdSpoolDir={dir}/slurmd
SlurmctldPidFile={dir}/slurmctld.pid
SlurmdPidFile={dir}/slurmd.pid
SlurmctldLogFile={dir}/slurmctld.log
SlurmdLogFile={dir}/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SchedulerType=sched/builtin
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
MpiDefault=none
SwitchType=switch/none
ReturnToService=2
NodeName={host} CPUs={cpus} State=UNKNOWN
PartitionName=gorvane Nodes=ALL Default=YES MaxTime=INFINITE State=UP
"""


def install_packages():
    if all(shutil.which(p) for p in ("munged", "slurmctld", "slurmd", "sbatch")):
        return
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(["apt-get", "update"], check=True, env=env)
    subprocess.run(["apt-get", "install", "-y", "--no-install-recommends", "slurm-wlm", "munge"], check=True, env=env)


def wait_until(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError(what)
        time.sleep(0.5)


class LocalSlurm:
    """munged, slurmctld and slurmd in the foreground, so that each is stopped by its own process."""

    def __init__(self, folder):
        self.dir = folder
        self.daemons = []
        key = os.path.join(folder, "munge.key")
        shutil.copyfile("/etc/munge/munge.key", key)
        os.chmod(key, 0o400)
        for sub in ("slurmctld", "slurmd"):
            os.makedirs(os.path.join(folder, sub))
        self.conf = os.path.join(folder, "slurm.conf")
        with open(self.conf, "w") as f:
            f.write(SLURM_CONF.format(host=socket.gethostname().split(".")[0], dir=folder, cpus=os.cpu_count()))
        self.env = dict(os.environ, SLURM_CONF=self.conf)

    def start(self):
        munge = os.path.join(self.dir, "munge")
        self.spawn(["munged", "--foreground", "--force", f"--socket={self.dir}/munge.socket",
                    f"--key-file={self.dir}/munge.key", f"--log-file={munge}.log", f"--pid-file={munge}.pid",
                    f"--seed-file={munge}.seed"])
        wait_until(lambda: os.path.exists(os.path.join(self.dir, "munge.socket")), 30, "munged")
        self.spawn(["slurmctld", "-D", "-f", self.conf])
        self.spawn(["slurmd", "-D", "-f", self.conf])
        wait_until(lambda: self.output(["sinfo", "-h", "-o", "%T"]).strip() == "idle", 60, "an idle node")

    def spawn(self, args):
        log = open(os.path.join(self.dir, os.path.basename(args[0]) + ".out"), "w")
        self.daemons.append(subprocess.Popen(args, stdout=log, stderr=subprocess.STDOUT, env=self.env))

    def output(self, args):
        return subprocess.run(args, capture_output=True, text=True, env=self.env).stdout

    def stop(self):
        for daemon in reversed(self.daemons):
            daemon.terminate()
            try:
                daemon.wait(30)
            except subprocess.TimeoutExpired:
                daemon.kill()
                daemon.wait()


def cli(*args):
    out = subprocess.run([sys.argv[1], *args], capture_output=True, text=True)
    if out.returncode:
        raise RuntimeError(f"gorvane-cli {' '.join(args)}: {out.stderr}")
    return out.stdout


def main():
    if os.geteuid() != 0:
        print("local_slurm.py: needs root (apt-get and the Slurm daemons); skipped")
        return 77
    install_packages()
    with tempfile.TemporaryDirectory(prefix="gorvane-slurm-") as folder:
        os.chmod(folder, 0o755)
        options = [*AUTO_OPTIONS, "--settings", os.path.join(folder, "settings.reg")]
        lib, single = os.path.join(folder, "game.lib"), os.path.join(folder, "single.lib")
        write_library(lib)
        write_library(single)
        cli("auto", COMMAND, single, *options)
        slurm = LocalSlurm(folder)
        try:
            slurm.start()
            work = os.path.join(folder, "work")
            submitted = subprocess.run([SUBMIT, "--cli", sys.argv[1], lib, COMMAND, str(SHARDS), work, *options],
                                       capture_output=True, text=True, env=slurm.env)
            print(submitted.stdout + submitted.stderr, end="")
            if submitted.returncode:
                return 1
            wait_until(lambda: not slurm.output(["squeue", "-h"]).strip(), WAIT_SECONDS, "the jobs")
        finally:
            slurm.stop()
        result = os.path.join(work, "result.lib")
        if not os.path.exists(result):
            for log in sorted(n for n in os.listdir(work) if n.endswith(".log")):
                print(f"--- {log}\n" + open(os.path.join(work, log)).read())
            return 1
        same = cli("lib", "dump", result) == cli("lib", "dump", single)
        print(f"{SHARDS} shards through Slurm, merged and settled: "
              f"{'the same library as one run' if same else 'NOT the library of one run'}")
        return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main())
