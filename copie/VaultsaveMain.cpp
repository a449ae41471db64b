// vaultsave: backs up the files of a folder onto numbered removable volumes.
//   vaultsave <folder\mask> <destination folder>
#include "copie/AppStart.h"
#include "copie/backup/BackupJob.h"

int main(int argc, char** argv) {
    return copie::runVolumeProgram(argc, argv, vaultsave::kBackupTitle, vaultsave::MAIN);
}
