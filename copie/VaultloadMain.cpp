// vaultload: restores the files of a backup from its numbered volumes.
//   vaultload <backup folder> [<folder to restore into>]
#include "copie/AppStart.h"
#include "copie/restore/RestoreMain.h"

int main(int argc, char** argv) {
    return copie::runVolumeProgram(argc, argv, vaultload::kRestoreTitle, vaultload::MAIN);
}
