#include "core/App.h"

#include "console/Form1.h"

Matrix& App::matrix()
{
    return forms.get<Form1>()->matrix();
}
