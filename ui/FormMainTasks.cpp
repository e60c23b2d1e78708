// The task commands and the options command.
#include "FormMain.h"

void TfrmMain::actTaskAddExecute() {}
void TfrmMain::actTaskRemoveExecute() {}
void TfrmMain::actTaskEditExecute() {}
void TfrmMain::actTaskDoneExecute() {}
void TfrmMain::actTaskUndoneExecute() {}
void TfrmMain::actMiscOptionsExecute() {}
