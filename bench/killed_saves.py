#!/usr/bin/env python3
"""Kills `gryt-cli run IN 0 OUT` with SIGKILL at random moments of its save, N times, then lets
one save finish, and counts the files left beside OUT other than OUT itself (after the kills,
and after that save): a killed save must leave nothing that lasts, and the target must always
be a whole world.

Usage: bench/killed_saves.py GRYT_CLI FOLDER [N]   (makes FOLDER/in.gryt, a 4096 x 4096 world)
"""
import os, random, signal, subprocess, sys, time

cli = os.path.abspath(sys.argv[1])
folder = os.path.abspath(sys.argv[2])
count = int(sys.argv[3]) if len(sys.argv) > 3 else 30
target_dir = os.path.join(folder, "killed")
os.makedirs(target_dir, exist_ok=True)
for name in os.listdir(target_dir):
    os.remove(os.path.join(target_dir, name))
source = os.path.join(folder, "in.gryt")
target = os.path.join(target_dir, "out.gryt")
if not os.path.exists(source):
    subprocess.run([cli, "new", "4096", "4096", source], check=True)


def start_and_wait_for_save():
    """Starts a run; returns it once it has a file open in the target folder (or has ended)."""
    proc = subprocess.Popen([cli, "run", source, "0", target])
    fds = f"/proc/{proc.pid}/fd"
    while proc.poll() is None:
        try:
            if any(os.readlink(os.path.join(fds, fd)).startswith(target_dir + "/")
                   for fd in os.listdir(fds)):
                break
        except OSError:
            pass
        time.sleep(0.0002)
    return proc


# How long a save takes here, from its first open file in the target folder to the end.
proc = start_and_wait_for_save()
begin = time.monotonic()
proc.wait()
save_seconds = time.monotonic() - begin

for _ in range(count):
    proc = start_and_wait_for_save()
    time.sleep(random.uniform(0, save_seconds))
    proc.send_signal(signal.SIGKILL)
    proc.wait()
    if not os.path.exists(target) or subprocess.run(
            [cli, "info", target], capture_output=True).returncode != 0:
        print("target not a whole world after a killed save")
        sys.exit(1)

left_by_kills = [n for n in os.listdir(target_dir) if n != "out.gryt"]
subprocess.run([cli, "run", source, "0", target], check=True)
left = [n for n in os.listdir(target_dir) if n != "out.gryt"]
same = (subprocess.run([cli, "info", source], capture_output=True).stdout ==
        subprocess.run([cli, "info", target], capture_output=True).stdout)
print(f"save {save_seconds * 1000:.0f} ms; {count} killed saves; files left beside the "
      f"target: {len(left_by_kills)} after the kills, {len(left)} after one more save; "
      f"target a whole world: {'yes' if same else 'no'}")
