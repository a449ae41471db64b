// vaultload: restores the files of a backup from its numbered volumes.
//   vaultload <backup folder> [<folder to restore into>]

#include "copie/app_start.h"
#include "copie/restore_main.h"

int main(int argc, char** argv) {
    return runVolumeProgram(argc, argv, kRestoreTitle, MAIN);
}
