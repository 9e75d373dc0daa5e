/*
 * Hands the command line to App::Run and returns its result.
 */
#include "app/App.h"

int main(int argc, char** argv) {
    return Zuzuvidi::App::Run(argc, argv);
}
