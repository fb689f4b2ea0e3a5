#include "DienstbogenApplication.h"
#include "Startup.h"

int main(int argc, char* argv[])
{
    DienstbogenApplication app(argc, argv);
    return RunDienstbogen(app);
}
