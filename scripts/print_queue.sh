#!/usr/bin/env bash
# Starts a local CUPS server with a PDF queue for the end-to-end print test, when possible.
# Exit status 0 when the queue is ready, 1 when it is not (the print test then skips itself).
set -u
queue=${KOLVA_PRINT_QUEUE:-KolvaPDF}
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
# The package's own settings put every PDF into the job owner's home; cups-pdf reads
# /etc/cups/cups-pdf-<instance>.conf instead for the device cups-pdf:/<instance>.
instance=kolva
device=cups-pdf:/$instance
conf=/etc/cups/cups-pdf-$instance.conf
out=/var/spool/cups-pdf/$instance
settings="Out $out/\${USER}
AnonDirName $out/ANONYMOUS"

say() { echo "print_queue: $*" >&2; }

if ! command -v cupsd >/dev/null 2>&1 || ! command -v lpadmin >/dev/null 2>&1; then
  say "cups is not installed"
  exit 1
fi
if [ ! -f "$ppd" ]; then
  say "printer-driver-cups-pdf is not installed"
  exit 1
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo -n"

# lpstat -r exits 0 either way; only its words tell.
running() { lpstat -r 2>/dev/null | grep -q '^scheduler is running'; }

if ! running; then
  # Containers have no service manager; cupsd puts itself in the background.
  $sudo cupsd || { say "cupsd did not start"; exit 1; }
  for _ in $(seq 100); do running && break; sleep 0.1; done
  running || { say "the scheduler did not come up"; exit 1; }
fi

if [ "$(cat "$conf" 2>/dev/null)" != "$settings" ]; then
  printf '%s\n' "$settings" | $sudo tee "$conf" >/dev/null ||
    { say "could not write $conf"; exit 1; }
fi
# The test reads CUPS' own spooled copy, never these PDFs; emptying them here stops the pile-up.
if ! { $sudo mkdir -p "$out" && $sudo find "$out" -mindepth 1 -delete 2>/dev/null; }; then
  say "could not empty $out"
fi

if ! lpstat -p "$queue" >/dev/null 2>&1; then
  # "drivers are deprecated" is printed for every PPD queue and is harmless.
  $sudo lpadmin -p "$queue" -E -v "$device" -P "$ppd" 2>/dev/null ||
    { say "could not add the queue $queue"; exit 1; }
else
  have=$(lpstat -v "$queue" 2>/dev/null)
  have=${have#*: }
  case "$have" in
    "$device") ;;
    # Queues from earlier runs have the package's instance, which writes into the home.
    cups-pdf:/)
      $sudo lpadmin -p "$queue" -v "$device" 2>/dev/null ||
        { say "could not move the queue $queue to $device"; exit 1; } ;;
    # Someone else's printer keeps its device.
    *) say "queue $queue prints to $have, left as it is" ;;
  esac
fi
$sudo cupsenable "$queue" 2>/dev/null
$sudo cupsaccept "$queue" 2>/dev/null
# Only a machine without a default printer gets the test queue as its default.
lpstat -d 2>/dev/null | grep -q 'system default destination:' || $sudo lpadmin -d "$queue"

if lpstat -p "$queue" 2>/dev/null | grep -q 'enabled'; then
  say "queue $queue is ready"
  exit 0
fi
say "queue $queue is not enabled"
exit 1
